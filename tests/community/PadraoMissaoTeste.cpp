// The mission pattern against the records of finished games, and the records of one game.
#include "community/PadraoMissao.h"

#include "apoio/Impressao.h"

#include <gtest/gtest.h>

TEST(PadraoMissao, CadaRegraPorPosicao)
{
    struct Caso {
        const char* Padrao;
        const char* Registro;
        bool Cumpre;
    };
    const Caso casos[] = {
        {"?NNN00?0000", "NNN30-0000", true},  // asks for nothing
        {"?ABC30?0000", "ABC50-0000", true},  // letters 2-4 equal, 5 >= 3
        {"?ABC30?0000", "ABC20-0000", false}, // 2 is below the minimum
        {"?ABC30?0000", "ABC30-0000", true},  // the minimum itself
        {"?ABC30?0000", "XBC50-0000", false},
        {"?ANN00?0000", "AZZ10-0000", true},  // "N" takes any letter
        {"?SNN05?0000", "SNN45-0907", true},  // continent 5
        {"?SNN05?0000", "SNN40-0907", false},
        {"?NNN00?1200", "NNN40-1207", true},  // the territory pair 8-9 against 7-8
        {"?NNN00?1200", "NNN40-2107", false},
        {"?NNN00?0007", "NNN40-1207", true},  // the objective pair 10-11 against 9-10
        {"?NNN00?0007", "NNN40-1208", false},
        {"XNNN00X0000", "NNN40-0000", true},  // positions 1 and 7 are never compared
        {"?NNN00?0000", "NNN40-000", false},  // a record of 9 characters never counts
        {"?NNN00?000", "NNN40-0000", false},  // a pattern of 10 characters asks the impossible
    };
    for (const Caso& c : casos)
        EXPECT_EQ(RegistroCumpreMissao(c.Padrao, c.Registro), c.Cumpre) << c.Padrao << " " << c.Registro;
}

TEST(PadraoMissao, BastaUmRegistro)
{
    EXPECT_TRUE(MissaoCumprida("?SNN40?0000", {"", "curta", "SNN30-0000", "SNN60-1209"}));
    EXPECT_FALSE(MissaoCumprida("?SNN40?0000", {"SNN30-0000", "NNN60-1209"}));
    EXPECT_FALSE(MissaoCumprida(MissaoSemExigencia, {}));
    EXPECT_FALSE(MissaoCumprida("", {"SNN30-0000"}));
}

TEST(PadraoMissao, RegistrosDeUmaPartida)
{
    // All four territories of South America (06, 09, 11, 13) and three others: one summary line,
    // seven lines with continent 0 and seven more with continent 5.
    TFatosPartida fatos;
    fatos.TerminouComCor = true;
    fatos.VenceuNaVez = true;
    fatos.Peso = 4;
    fatos.Objetivo = 7;
    fatos.Territorios = {13, 9, 6, 11, 1, 21, 21, 34, 0, 99};
    const QStringList linhas = RegistrosDaPartida(fatos);
    ASSERT_EQ(linhas.size(), 15);
    EXPECT_EQ(linhas[0], "SNS40-0007");
    EXPECT_EQ(linhas[1], "SNS40-0107");
    EXPECT_EQ(linhas[7], "SNS40-3407");
    EXPECT_EQ(linhas[8], "SNS45-0107");
    EXPECT_EQ(linhas[14], "SNS45-3407");
    EXPECT_TRUE(MissaoCumprida("?SNS45?0000", linhas));
    EXPECT_FALSE(MissaoCumprida("?SNS41?0000", linhas)); // not all of Asia
    EXPECT_TRUE(MissaoCumprida("?SNN00?2100", linhas));
}
