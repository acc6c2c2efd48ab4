// velmor_radio SAIDA.mp3: synthesises the practice server's radio loop and encodes it as MP3 (CBR,
// no bit reservoir, so a listener may join at any frame), with SAIDA.txt listing its tracks.
#include "Musica.h"

#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>

#include <lame/lame.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// Converts every track to 16-bit interleaved stereo PCM and feeds it to one LAME encoder in
// playing order, so tracks run on without gaps between them; it flushes once at the end and
// returns an empty array if setup or any encode call fails.
QByteArray Codificar(const std::vector<Musica::TFaixaPronta>& faixas)
{
    lame_global_flags* lame = lame_init();
    lame_set_in_samplerate(lame, Musica::Taxa);
    lame_set_out_samplerate(lame, Musica::Taxa);
    lame_set_num_channels(lame, 2);
    lame_set_mode(lame, JOINT_STEREO);
    lame_set_brate(lame, 128);
    lame_set_quality(lame, 5);
    lame_set_bWriteVbrTag(lame, 0);
    lame_set_disable_reservoir(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return {};
    }
    QByteArray mp3;
    std::vector<short> pcm;
    std::vector<unsigned char> saida;
    for (const auto& faixa : faixas) {
        const size_t n = faixa.Audio.Esquerda.size();
        pcm.resize(n * 2);
        for (size_t i = 0; i < n; ++i) {
            // Samples are clamped before scaling so the short cannot overflow: 0.5 gives
            // lround(16383.5) = 16384, and 1.2 is cut to 1.0, giving 32767.
            pcm[2 * i] = short(std::lround(std::clamp(faixa.Audio.Esquerda[i], -1.0f, 1.0f) * 32767));
            pcm[2 * i + 1] = short(std::lround(std::clamp(faixa.Audio.Direita[i], -1.0f, 1.0f) * 32767));
        }
        // This is the worst-case output size that lame.h gives for n samples, 1.25·n + 7200 bytes.
        saida.resize(n + n / 4 + 7200);
        const int escritos = lame_encode_buffer_interleaved(lame, pcm.data(), int(n), saida.data(), int(saida.size()));
        if (escritos < 0) {
            lame_close(lame);
            return {};
        }
        // The encoder keeps leftover samples between calls, so a track's end may come out in the
        // next call's frames.
        mp3.append(reinterpret_cast<const char*>(saida.data()), escritos);
    }
    // The flush emits at most 7200 bytes, the remainder still buffered in the encoder.
    saida.resize(7200);
    const int finais = lame_encode_flush(lame, saida.data(), int(saida.size()));
    if (finais > 0)
        mp3.append(reinterpret_cast<const char*>(saida.data()), finais);
    lame_close(lame);
    return mp3;
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any existing file untouched.
bool Gravar(const QString& caminho, const QByteArray& dados)
{
    QSaveFile arquivo(caminho);
    return arquivo.open(QIODevice::WriteOnly) && arquivo.write(dados) == dados.size() && arquivo.commit();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "uso: velmor_radio SAIDA.mp3\n");
        return 2;
    }
    const QString caminho = QString::fromLocal8Bit(argv[1]);
    const std::vector<Musica::TFaixaPronta> faixas = Musica::Faixas();
    const QByteArray mp3 = Codificar(faixas);
    if (mp3.isEmpty()) {
        std::fprintf(stderr, "velmor_radio: o codificador MP3 falhou\n");
        return 1;
    }
    // "início em segundos;título" per track, in playing order.
    QByteArray lista;
    // This is the running sum of track lengths: tracks of 180.5 s and 200 s are listed at 0.00 and
    // 180.50, and inicio ends at 380.5, the total reported below.
    double inicio = 0;
    for (const auto& faixa : faixas) {
        lista += QByteArray::number(inicio, 'f', 2) + ';' + faixa.Titulo.toUtf8() + '\n';
        inicio += faixa.Audio.Segundos();
    }
    QString caminhoLista = caminho;
    caminhoLista.replace(QRegularExpression(QStringLiteral("\\.mp3$")), QStringLiteral(".txt"));
    if (!Gravar(caminho, mp3) || !Gravar(caminhoLista, lista)) {
        std::fprintf(stderr, "velmor_radio: não foi possível gravar %s\n", argv[1]);
        return 1;
    }
    std::printf("velmor_radio: %.0f s de música, %lld bytes\n", inicio, static_cast<long long>(mp3.size()));
    return 0;
}
