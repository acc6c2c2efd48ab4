// Replays fuzz inputs through a target without libFuzzer: every file named, and every file of
// every folder named, once each. Any crash or sanitizer report fails the run.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

int Repetir(const std::filesystem::path& arquivo)
{
    std::ifstream entrada(arquivo, std::ios::binary);
    if (!entrada) {
        std::fprintf(stderr, "não foi possível ler %s\n", arquivo.c_str());
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    int falhas = 0;
    int repetidos = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path caminho(argv[i]);
        if (!std::filesystem::is_directory(caminho)) {
            falhas += Repetir(caminho);
            ++repetidos;
            continue;
        }
        // Sorted, so a failure is found at the same place every time.
        std::vector<std::filesystem::path> arquivos;
        for (const auto& item : std::filesystem::directory_iterator(caminho))
            if (item.is_regular_file())
                arquivos.push_back(item.path());
        std::sort(arquivos.begin(), arquivos.end());
        for (const auto& arquivo : arquivos) {
            falhas += Repetir(arquivo);
            ++repetidos;
        }
    }
    std::printf("%d entradas repetidas\n", repetidos);
    return falhas == 0 && repetidos > 0 ? 0 : 1;
}
