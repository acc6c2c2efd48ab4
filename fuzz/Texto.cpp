// Fuzz target: the Windows-1252 code page both ways, and the syntax every message shares
// (sequence number, code, fields, widths, integers).
#include "Entrada.h"
#include "Verificar.h"

#include "app/Erros.h"
#include "app/Texto.h"
#include "app/Windows1252.h"
#include "protocol/Catalogo.h"
#include "protocol/Mensagem.h"

namespace {

void CodigoDePagina(const QByteArray& bytes)
{
    // Every byte has a character, and that character the same byte.
    const QString texto = DeWindows1252(bytes);
    VERIFICAR(texto.size() == bytes.size());
    VERIFICAR(ParaWindows1252(texto) == bytes);

    // Read as UTF-16, any text loses exactly the characters the page lacks.
    QString utf16(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < utf16.size(); ++i)
        utf16[i] = QChar(char16_t(quint8(bytes[2 * i]) | quint8(bytes[2 * i + 1]) << 8));
    const QByteArray convertido = ParaWindows1252(utf16);
    VERIFICAR(convertido.size() <= utf16.size());
    QString representavel;
    for (const QChar c : utf16)
        if (DeWindows1252(ParaWindows1252(QString(c))) == QString(c))
            representavel += c;
    VERIFICAR(DeWindows1252(convertido) == representavel);
}

void Inteiros(const QString& texto)
{
    const std::optional<int> opcional = InteiroOpcional(texto);
    VERIFICAR(InteiroLeniente(texto) == opcional.value_or(0));
    bool lancou = false;
    try {
        VERIFICAR(InteiroEstrito(texto) == *opcional);
    } catch (const EErroConversao&) {
        lancou = true;
    }
    VERIFICAR(lancou == !opcional);
    if (opcional) {
        for (int digitos : {1, 2, 4})
            VERIFICAR(InteiroEstrito(FormatarDigitos(*opcional, digitos)) == *opcional);
    }
}

void Sintaxe(const QString& texto)
{
    TNumeracao numeracao;
    try {
        numeracao = SepararNumero(texto);
    } catch (const EErroConversao&) {
        // Only a leading digit followed by something other than a number gets here.
        VERIFICAR(!texto.isEmpty() && texto[0].isDigit());
        return;
    }
    if (numeracao.Numerada) {
        VERIFICAR(numeracao.Numero >= 0 && numeracao.Numero <= 9999);
        VERIFICAR(numeracao.Resto == texto.mid(4));
    } else {
        VERIFICAR(numeracao.Resto == texto);
    }
    const QString& resto = numeracao.Resto;
    const QString codigo = CodigoDe(resto);
    const QString campos = CamposDe(resto);
    VERIFICAR(codigo.isEmpty() || codigo.size() == TamanhoCodigo);
    VERIFICAR(codigo.isEmpty() == (resto.size() < TamanhoCodigo));

    // The fields, read one by one, make up the field area again.
    const qsizetype quantos = campos.count(QLatin1Char(',')) + 1;
    QStringList lidos;
    for (int n = 1; n <= quantos && n <= 64; ++n)
        lidos << CampoCSV(campos, n);
    if (quantos <= 64) {
        VERIFICAR(lidos.join(QLatin1Char(',')) == campos);
        VERIFICAR(CampoCSV(campos, int(quantos) + 1).isEmpty());
    }
    VERIFICAR(CampoCSV(campos, 0).isEmpty() && CampoCSV(campos, -1).isEmpty());

    // Every width of the catalogue cuts without growing, and never past the text.
    if (const TCodigoEntrada* entrada = BuscarCodigoEntrada(codigo)) {
        const QString cortados = Primeiros(campos, entrada->Largura > 0 ? entrada->Largura : int(campos.size()));
        VERIFICAR(campos.startsWith(cortados));
    }
    for (int n = 1; n <= 8; ++n)
        Inteiros(CampoCSV(campos, n));
    Inteiros(resto.left(4));

    // A message built from the code and fields of this one reads back the same.
    if (codigo.size() == TamanhoCodigo) {
        const QString montada = MontarMensagem(codigo, lidos);
        VERIFICAR(CodigoDe(montada) == codigo);
        if (!lidos.isEmpty() && quantos <= 64)
            VERIFICAR(CamposDe(montada) == campos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho)
{
    const QByteArray bytes = BytesDaEntrada(dados, tamanho);
    CodigoDePagina(bytes);
    Sintaxe(DeWindows1252(bytes));
    return 0;
}
