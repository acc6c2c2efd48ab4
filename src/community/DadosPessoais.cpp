// The six personal-data fields shared by the new-account and profile windows.
#include "community/DadosPessoais.h"

#include "app/Dialogos.h"
#include "community/Datas.h"

#include <QAbstractItemView>
#include <QDate>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>

// The list is built once, on the first call, and the same reference is returned after that; pfUF
// shows it in this order, so SelecionarUF and the index a combo reports both depend on it staying
// unchanged.
const QStringList& ListaUF()
{
    // The 27 two-letter entries come first and "--" is last, the choice the pfUF tooltip offers
    // for someone outside Brazil.
    static const QStringList uf = {
        QStringLiteral("AC"), QStringLiteral("AL"), QStringLiteral("AM"), QStringLiteral("AP"), QStringLiteral("BA"),
        QStringLiteral("CE"), QStringLiteral("DF"), QStringLiteral("ES"), QStringLiteral("GO"), QStringLiteral("MA"),
        QStringLiteral("MG"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("PA"), QStringLiteral("PB"),
        QStringLiteral("PE"), QStringLiteral("PI"), QStringLiteral("PR"), QStringLiteral("RJ"), QStringLiteral("RN"),
        QStringLiteral("RO"), QStringLiteral("RR"), QStringLiteral("RS"), QStringLiteral("SC"), QStringLiteral("SE"),
        QStringLiteral("SP"), QStringLiteral("TO"), QStringLiteral("--"),
    };
    return uf;
}

namespace {

// Printable keys other than digits never reach a date field; control keys (backspace, arrows) pass.
// Leaving a filled date field checks it.
class TFiltroData final : public QObject {
public:
    // The filter keeps a reference to the fields, so the TCamposPessoais must outlive
    // pfNascimento; the filter is parented to that field and is deleted with it.
    TFiltroData(TCamposPessoais& campos, QObject* pai)
        : QObject(pai), FCampos(campos)
    {
    }
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // A key press is swallowed when its text begins with a printable non-digit. Text that is
        // empty or starts below code 32 (backspace, arrows, Enter) passes through, and so do
        // digits.
        if (evento->type() == QEvent::KeyPress) {
            const QString texto = static_cast<QKeyEvent*>(evento)->text();
            // Only the first character is tested, so a key whose text begins with a digit always
            // goes through.
            if (!texto.isEmpty() && texto[0].unicode() >= 32 && !texto[0].isDigit())
                return true;
        } else if (evento->type() == QEvent::FocusOut && SaidaDoUsuario(static_cast<QFocusEvent*>(evento)->reason())
            && !FCampos.pfNascimento->text().isEmpty()) {
            // The returned date is ignored here; the call is made only for its side effect, an
            // emptied field and the error box when the date does not validate.
            FCampos.ValidarData();
        }
        // Every event not swallowed above reaches the field, so a FocusOut still moves the focus
        // after the check.
        return QObject::eventFilter(objeto, evento);
    }

private:
    // Focus also leaves when a dialog opens or the window goes to the back: only the user's own
    // moves count, so a "Data Inválida" box never brings a second one.
    static bool SaidaDoUsuario(Qt::FocusReason motivo)
    {
        // ActiveWindowFocusReason and PopupFocusReason are among the reasons left out, so focus
        // lost to a window change or a popup never triggers the check.
        return motivo == Qt::TabFocusReason || motivo == Qt::BacktabFocusReason || motivo == Qt::MouseFocusReason
            || motivo == Qt::ShortcutFocusReason || motivo == Qt::OtherFocusReason;
    }
    TCamposPessoais& FCampos;
};

void ForcarCaixa(TEdicao* campo, bool maiusculas)
{
    // textEdited fires only on user edits, not on setText, so the setText inside this handler does
    // not call it again.
    QObject::connect(campo, &QLineEdit::textEdited, campo, [campo, maiusculas](const QString& t) {
        const QString convertido = maiusculas ? t.toUpper() : t.toLower();
        if (convertido != t) {
            // setText puts the cursor at the end, so the old position is saved and restored;
            // typing "a" in the middle of "JOSE" leaves the cursor after the new "A".
            const int pos = campo->cursorPosition();
            campo->setText(convertido);
            campo->setCursorPosition(pos);
        }
    });
}

QComboBox* CriarLista(QWidget* janela, const char* nome, QRect lugar, const QStringList& itens, const QString& estilo)
{
    auto* lista = new QComboBox(janela);
    lista->setObjectName(QString::fromLatin1(nome));
    lista->setGeometry(lugar);
    lista->addItems(itens);
    // With index -1 nothing is selected and currentText is empty, which is what PrimeiraFalta
    // treats as an unanswered box.
    lista->setCurrentIndex(-1);
    lista->setFont(FontePontos(QStringLiteral("Courier New"), 12));
    lista->setStyleSheet(estilo + QStringLiteral(" QComboBox QAbstractItemView::item { min-height: 16px; }"));
    return lista;
}

} // namespace

void TCamposPessoais::Criar(QWidget* janela, QPoint nome, QPoint email, QPoint nascimento, QPoint cidade, QPoint sexo,
    QPoint uf, const QColor& fundo)
{
    // One stylesheet, built from the given background colour, is shared by the text fields and
    // both combo boxes.
    const QString estilo = QStringLiteral("color: white; background: %1; border: none;").arg(fundo.name());
    const auto campo = [&](const char* nomeCampo, QPoint lugar, int largura, int maximo) {
        auto* e = new TEdicao(janela, QString::fromLatin1(nomeCampo), QRect(lugar, QSize(largura, 21)), maximo);
        e->setFrame(false);
        e->setFont(FontePontos(QStringLiteral("Courier New"), 12));
        e->setStyleSheet(estilo);
        return e;
    };
    pfNome = campo("pfNome", nome, 359, 50);
    ForcarCaixa(pfNome, true);
    pfEmail = campo("pfEmail", email, 359, 50);
    ForcarCaixa(pfEmail, false);
    // The length limit of 10 fits the masked form dd/mm/aaaa.
    pfNascimento = campo("pfNascimento", nascimento, 104, 10);
    // This uses textChanged rather than textEdited, so it also sees setText and pasted text. Its
    // own setText runs the handler again, and that second pass stops once MascararData returns its
    // input unchanged.
    QObject::connect(pfNascimento, &QLineEdit::textChanged, pfNascimento, [e = pfNascimento](const QString& t) {
        const QString mascarada = MascararData(t);
        if (mascarada != t) {
            e->setText(mascarada);
            // The cursor goes to the end, since masking can add separators before the typed digit.
            e->setCursorPosition(int(mascarada.size()));
        }
    });
    pfNascimento->installEventFilter(new TFiltroData(*this, pfNascimento));
    pfCidade = campo("pfCidade", cidade, 152, 30);
    ForcarCaixa(pfCidade, true);
    // Sex and state are combo boxes with nothing selected at first; only the four text fields get
    // a length limit and a case rule.
    pfSexo = CriarLista(janela, "pfSexo", QRect(sexo, QSize(116, 22)), {QStringLiteral("Feminino"), QStringLiteral("Masculino")},
        estilo);
    pfUF = CriarLista(janela, "pfUF", QRect(uf, QSize(70, 22)), ListaUF(), estilo);

    pfNome->setToolTip(QStringLiteral("Seu Nome Completo"));
    pfNascimento->setToolTip(QStringLiteral("Sua Data de Nascimento dd/mm/aaaa"));
    pfSexo->setToolTip(QStringLiteral("Escolha uma das opções"));
    pfEmail->setToolTip(QStringLiteral("Informe uma conta de email válida"));
    pfCidade->setToolTip(QStringLiteral("Sua Cidade se no Brasil, ou seu pais se acessar do exterior"));
    pfUF->setToolTip(QStringLiteral("Informe o seu estado se residente no Brasil, ou -- para acesso do exterior"));

    const QFont titulo = FontePontos(QStringLiteral("Verdana"), 10, true);
    const struct {
        QWidget* Campo;
        const char* Texto;
    } titulos[] = {{pfNome, "Nome Completo"}, {pfNascimento, "Nascimento"}, {pfSexo, "Sexo"}, {pfEmail, "Email"},
        {pfCidade, "Cidade"}, {pfUF, "UF"}};
    // Each title is placed 18 px above its field and named "lb" plus the field's object name, for
    // example "lbpfNome".
    for (const auto& t : titulos)
        CriarRotulo(janela, QStringLiteral("lb") + t.Campo->objectName(), QRect(t.Campo->pos() - QPoint(0, 18), QSize()),
            QString::fromUtf8(t.Texto), titulo, Qt::yellow);
}

void TCamposPessoais::SelecionarUF(const QString& uf)
{
    // When the text is not in the list, indexOf gives -1 and the selection is cleared; "SP" gives
    // index 25.
    pfUF->setCurrentIndex(int(ListaUF().indexOf(uf)));
}

QString TCamposPessoais::ValidarData() const
{
    // The current year is passed so DataValida can judge the year against today.
    const QString data = DataValida(pfNascimento->text(), QDate::currentDate().year());
    if (data.isEmpty()) {
        // Clearing the field means the focus check in TFiltroData, which needs a non-empty field,
        // does not show the same error a second time.
        pfNascimento->clear();
        Dialogos().Erro(QStringLiteral("Data Inválida"));
    }
    return data;
}

// Fields are checked in the order name, birth date, sex, e-mail, city, state, and the first empty
// one is the only one reported.
QString TCamposPessoais::PrimeiraFalta() const
{
    if (pfNome->text().isEmpty())
        return QStringLiteral("Favor Preencher o Campo Nome Completo");
    if (pfNascimento->text().isEmpty())
        return QStringLiteral("Favor Preencher o Campo Nascimento");
    if (pfSexo->currentText().isEmpty())
        return QStringLiteral("Selecione uma opção na caixa Sexo");
    if (pfEmail->text().isEmpty())
        return QStringLiteral("Favor Preencher o Campo Email");
    if (pfCidade->text().isEmpty())
        return QStringLiteral("Favor Preencher o Campo Cidade");
    if (pfUF->currentText().isEmpty())
        return QStringLiteral("Selecione uma opção na caixa UF, ou -- para fora do Brasil");
    return {};
}

QStringList TCamposPessoais::Valores(const QString& data) const
{
    // Any text other than "Feminino", an empty selection included, becomes "M", so PrimeiraFalta
    // should pass before this is called.
    const QString sexo = pfSexo->currentText() == QLatin1String("Feminino") ? QStringLiteral("F") : QStringLiteral("M");
    // The order here (name, date, sex, e-mail, city, state) differs from the parameter order of
    // Criar.
    return {pfNome->text(), data, sexo, pfEmail->text(), pfCidade->text(), pfUF->currentText()};
}
