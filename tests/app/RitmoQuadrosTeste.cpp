// The frame pacer: marks gathered into one paint per view and frame.
#include "app/RitmoQuadros.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <memory>

namespace {

class RitmoQuadros : public ::testing::Test {
protected:
    void SetUp() override
    {
        ::RitmoQuadros().DefinirAgendador([this] { ++Pedidos; });
    }
    void TearDown() override { ::RitmoQuadros().DefinirAgendador(nullptr); }

    void Quadro() { ::RitmoQuadros().Quadro(); }

    int Pedidos = 0; ///< frames asked for
    QStringList Pinturas;
};

} // namespace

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

    // A whole window: its controls are held, and one held already stays in its own hold.
    QLabel outro(&janela);
    TVistaAdiada daJanela(&janela);
    vista.Marcar();
    daJanela.Marcar();
    EXPECT_TRUE(janela.updatesEnabled());
    EXPECT_FALSE(outro.updatesEnabled());
    vista.Concluir();
    EXPECT_TRUE(rotulo.updatesEnabled());
    Quadro();
    EXPECT_TRUE(outro.updatesEnabled());
}
