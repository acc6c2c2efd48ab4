// Sound effects by name, from the Sons folder, at the effects volume.
#include "media/Som.h"

#include "app/Caminhos.h"
#include "app/Recursos.h"
#include "app/Sessao.h"
#include "media/Opcoes.h"

#include <QFileInfo>
#include <QHash>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <memory>

namespace {

QStringList* Registro = nullptr;
bool SaidaDeTeste = true;

/// One player per alias, created on the first play and kept for the run: effects repeat often
/// during a game, and a kept player neither reloads its file nor waits for the device again.
QHash<QString, std::shared_ptr<QSoundEffect>>& Abertos()
{
    static QHash<QString, std::shared_ptr<QSoundEffect>> abertos;
    return abertos;
}

/// The player of an effect, or none while its file is missing (the next play looks again).
QSoundEffect* Abrir(const QString& alias, const QString& efeito)
{
    auto& abertos = Abertos();
    if (const auto achado = abertos.constFind(alias); achado != abertos.constEnd())
        return achado->get();
    const QString arquivo = CaminhoRecurso(Recursos::CaminhoSom(efeito));
    if (!QFileInfo(arquivo).isFile())
        return nullptr;
    auto som = std::make_shared<QSoundEffect>();
    som->setSource(QUrl::fromLocalFile(QFileInfo(arquivo).absoluteFilePath()));
    abertos.insert(alias, som);
    return som.get();
}

} // namespace

QString AliasDoEfeito(const QString& efeito)
{
    QString alias = QStringLiteral("wm");
    for (const QChar c : efeito)
        if (c.unicode() < 128 && c.isLetterOrNumber())
            alias += c.toLower();
    return alias;
}

double VolumeDoEfeito(int volume)
{
    return (volume * volume / 10) / 1000.0;
}

void TocarSom(const QString& efeito)
{
    if (Sessao.SemSom || VolumeEfeitos == 0)
        return;
    if (Registro) {
        Registro->append(efeito);
        return;
    }
    QSoundEffect* som = Abrir(AliasDoEfeito(efeito), efeito);
    if (!som)
        return;
    som->setVolume(VolumeDoEfeito(VolumeEfeitos));
    som->stop();
    som->play();
}

bool HaSaidaDeAudio()
{
    if (Registro)
        return SaidaDeTeste;
    return !QMediaDevices::audioOutputs().isEmpty();
}

void EncerrarSons()
{
    Abertos().clear();
}

void DefinirRegistroSons(QStringList* registro, bool haSaida)
{
    Registro = registro;
    SaidaDeTeste = haSaida;
}
