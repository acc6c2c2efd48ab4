// The list views of the community windows.
#include "community/Listas.h"

#include "app/Controles.h"
#include "app/Erros.h"

#include <QHeaderView>

QTreeWidget* CriarListaRelatorio(QWidget* pai, const QString& nome, QRect lugar, const QFont& fonte, const QColor& cor)
{
    auto* lista = new QTreeWidget(pai);
    lista->setObjectName(nome);
    lista->setGeometry(lugar);
    // Flat rows only: no root decoration, no expanding, and uniform heights.
    lista->setRootIsDecorated(false);
    lista->setItemsExpandable(false);
    lista->setUniformRowHeights(true);
    lista->setSelectionBehavior(QAbstractItemView::SelectRows);
    lista->setSelectionMode(QAbstractItemView::SingleSelection);
    lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista->setFont(fonte);
    lista->header()->setStretchLastSection(false);
    lista->header()->setSectionsMovable(false);
    lista->header()->setMinimumSectionSize(16);
    // QString::arg replaces every %1, so the text colour applies to both the rows and the header
    // sections.
    lista->setStyleSheet(QStringLiteral("QTreeWidget { background: black; color: %1; border: 1px solid #404040; }"
                                        " QHeaderView { background: #202020; }"
                                        " QHeaderView::section { background: #202020; color: %1; border: 1px solid #404040;"
                                        " padding: 1px 4px; }")
                             .arg(cor.name()));
    return lista;
}

void RemoverPrimeiroQueComeca(QTreeWidget* lista, const QString& nick)
{
    // With an empty nick, startsWith would match the first row, so nothing is removed.
    if (nick.isEmpty())
        return;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->text(0).startsWith(nick)) {
            // takeTopLevelItem detaches the row and the list no longer owns it, so it is deleted
            // here; the loop stops at the first match.
            delete lista->takeTopLevelItem(i);
            return;
        }
}

QPixmap FiguraDaLista(const QString& caminho)
{
    try {
        // Only EErro is caught and turned into an empty pixmap; any other exception reaches the
        // caller.
        return CarregarFigura(caminho);
    } catch (const EErro&) {
        return {};
    }
}

TListaImagens CarregarListaDeFiguras(int largura, int altura, int quantas, QString (*caminho)(int))
{
    TListaImagens lista(largura, altura);
    // A failed load still adds an empty picture, so index i in the list always matches picture i
    // of the family.
    for (int i = 0; i < quantas; ++i)
        lista.Adicionar(FiguraDaLista(caminho(i)));
    return lista;
}
