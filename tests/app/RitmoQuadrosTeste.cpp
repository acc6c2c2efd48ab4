// The frame pacer: marks gathered into one paint per view and frame.
#include "apoio/ContadorPinturas.h"
#include "app/RitmoQuadros.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

// The scheduler only counts frame requests, so frames run only when the test calls Quadro.
class RitmoQuadros : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RitmoQuadros().DefinirAgendador([this] { ++Pedidos; });
    }
    // The scheduler captures this, so it is removed before the fixture dies and later users of the
    // shared pacer do not call into it.
    void TearDown() override { ::RitmoQuadros().DefinirAgendador(nullptr); }

    void Quadro() { ::RitmoQuadros().Quadro(); }

    int Pedidos = 0; ///< frames asked for
    QStringList Pinturas;
};

} // namespace

// Two hundred marks ask for one frame, and each view paints once, in the order of its first mark:
// b before a.
TEST_F(RitmoQuadros, MarcasDeUmaRajadaDaoUmaPinturaPorVistaNaOrdemMarcada)
{
    TPinturaAdiada a([this] { Pinturas << "a"; });
    TPinturaAdiada b([this] { Pinturas << "b"; });
    for (int i = 0; i < 100; ++i) {
        b.Marcar();
        a.Marcar();
    }
    EXPECT_EQ(Pedidos, 1);
    EXPECT_TRUE(Pinturas.isEmpty());
    Quadro();
    EXPECT_EQ(Pinturas, (QStringList{"b", "a"}));
    EXPECT_FALSE(::RitmoQuadros().QuadroPendente());
    Quadro();
    EXPECT_EQ(Pinturas.size(), 2) << "nothing marked, nothing painted";

    a.Marcar();
    EXPECT_EQ(Pedidos, 2) << "the next change asks for the next frame";
}

// A view that marks itself while painting waits for the next frame, which stays pending; b,
// destroyed during a's paint, is never painted.
TEST_F(RitmoQuadros, VistaMarcadaAoPintarFicaParaOQuadroSeguinte)
{
    std::unique_ptr<TPinturaAdiada> b;
    TPinturaAdiada a([&] {
        Pinturas << "a";
        if (Pinturas.size() == 1)
            a.Marcar();
        b.reset(); // a view gone while its frame runs is skipped
    });
    b = std::make_unique<TPinturaAdiada>([this] { Pinturas << "b"; });
    a.Marcar();
    b->Marcar();
    Quadro();
    EXPECT_EQ(Pinturas, QStringList{"a"});
    EXPECT_TRUE(::RitmoQuadros().QuadroPendente());
    Quadro();
    EXPECT_EQ(Pinturas, (QStringList{"a", "a"}));
}

// Concluir paints at once only when marked, and takes the view out of the pending frame, so Quadro
// paints nothing more.
TEST_F(RitmoQuadros, ConcluirPintaJaESaiDoQuadro)
{
    TPinturaAdiada a([this] { Pinturas << "a"; });
    a.Concluir();
    EXPECT_TRUE(Pinturas.isEmpty()) << "not marked: nothing to do";
    a.Marcar();
    a.Concluir();
    EXPECT_EQ(Pinturas, QStringList{"a"});
    Quadro();
    EXPECT_EQ(Pinturas, QStringList{"a"});
}

// A marked TVistaAdiada keeps updates off on its widget until the frame turns them back on and
// clears the mark.
TEST_F(RitmoQuadros, VistaPadraoSoSeAtualizaNoQuadro)
{
    QWidget janela;
    QLabel rotulo(&janela);
    janela.show();
    TVistaAdiada vista(&rotulo);
    vista.Marcar();
    rotulo.setText("um");
    vista.Marcar();
    rotulo.setText("dois");
    EXPECT_FALSE(rotulo.updatesEnabled());
    Quadro();
    EXPECT_TRUE(rotulo.updatesEnabled());
    EXPECT_FALSE(vista.Marcada());

}

// Marking the window holds back its children's paints without switching them off; the frame paints
// only the label that changed, and once, after five changes.
TEST_F(RitmoQuadros, JanelaPintaNoQuadroSoOQueMudou)
{
    QWidget janela;
    janela.resize(200, 100);
    QLabel mudou(&janela);
    QLabel parado(&janela);
    parado.move(0, 50);
    janela.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&janela));
    TContadorPinturas noQueMudou(&mudou);
    TContadorPinturas noParado(&parado);
    TVistaAdiada vista(&janela);
    for (int i = 0; i < 5; ++i) {
        vista.Marcar();
        mudou.setText(QString::number(i));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(noQueMudou.Pinturas, 0);
    EXPECT_TRUE(mudou.updatesEnabled()) << "the controls themselves are not switched off";
    Quadro();
    EXPECT_EQ(noQueMudou.Pinturas, 1);
    EXPECT_EQ(noParado.Pinturas, 0);
    // Out of a burst the window paints as always.
    mudou.setText("fim");
    QCoreApplication::processEvents();
    EXPECT_EQ(noQueMudou.Pinturas, 2);
}
