// The ranks window: every rank with its point band.
#include "community/Gradua.h"

#include "app/Caminhos.h"
#include "app/Recursos.h"

namespace {

// Shown as written, the Aspirante's band included.
const char* const Legendas[] = {
    "Soldado - 0 a 2499",
    "Taifero - 2 Classe 2500 a 4999",
    "Taifero 1 Classe - 5000 a 9999",
    "Taifero Morh - 10000 a 14999",
    "Cabo - 15000 a 19999",
    "3 Sargento - 20000 a 24999",
    "2 Sargento - 25000 a 29999",
    "1 Sargento - 30000 a 34999",
    "Subtenente - 35000 a 39999",
    "Aspirante a Oficial - 50000 a 54999",
    "2 Tenente - 45000 a 49999",
    "1 Tenente - 50000 a 54999",
    "Capitão - 55000 a 59999",
    "Major - 60000 a 64999",
    "Tenente Coronel - 65000 a 69999",
    "Coronel - 70000 a 74999",
    "General de Brigada - 75000 a 79999",
    "General de Divisão - 80000 a 84999",
    "General de Exércitos - 85000 a 89999",
    "Marechal - 90000 a 99999",
};

} // namespace

QString TFrGradua::Legenda(int patente)
{
    // Ranks outside 1..20 give an empty caption; rank 1 reads the first table entry.
    return patente >= 1 && patente <= 20 ? QString::fromUtf8(Legendas[patente - 1]) : QString();
}

TFrGradua::TFrGradua()
    : TFormulario(QStringLiteral("TFrGradua"), QStringLiteral("Pontos e Patentes"), 732, 764,
        Botoes::Fechar | Qt::WindowStaysOnTopHint)
{
    // A sizeable frame, unlike the other windows.
    setMinimumSize(0, 0);
    // These limits undo the minimum and maximum sizes set by TFormulario, so the frame can be
    // resized.
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resize(732, 764);
    setStyleSheet(QStringLiteral("TFrGradua { background: black; }"));
    setAttribute(Qt::WA_StyledBackground);
    // The header is built as a button from the window's images, and its cursor is removed so it
    // gives no hint that it can be clicked.
    CriarBotao(this, "TFrGradua", "Cabecalho", {0, 0, 729, 153}, {})->unsetCursor();
    CriarRotulo(this, QStringLiteral("Label1"), {72, 144, 0, 0}, QStringLiteral("Patentes e Pontos Velmor"),
        FontePontos(QStringLiteral("Verdana"), 30, true), Qt::white);

    // Ten rows per column: each rank takes a picture y and a caption y from the same row.
    const int figurasY[] = {195, 252, 307, 362, 417, 472, 527, 582, 635, 689};
    const int legendasY[] = {206, 264, 320, 374, 431, 487, 541, 595, 647, 702};
    const QFont fonte = FontePontos(QStringLiteral("Verdana"), 8, true);
    for (int patente = 1; patente <= Recursos::InsigniasGrandes; ++patente) {
        // Ranks 1..10 go in the left column (x 40) and 11..20 in the right one (x 384); rank 13
        // gives row 2, so its picture is at y 307 and its caption at y 320.
        const int linha = (patente - 1) % 10;
        const int x = patente <= 10 ? 40 : 384;
        auto* insignia = new TImagem(this, QStringLiteral("Insignia%1").arg(patente), {x, figurasY[linha], 94, 37});
        try {
            insignia->Carregar(Recursos::Insignia(patente, Recursos::TamanhoInsignia::Grande), true);
        } catch (const std::exception&) {
            // A missing insignia leaves its place empty; the caption still tells the band.
        }
        // The caption starts at x + 96, 2 px to the right of the 94-px picture.
        CriarRotulo(this, QStringLiteral("Legenda%1").arg(patente), {x + 96, legendasY[linha], 0, 0}, Legenda(patente), fonte,
            Qt::white);
    }
}
