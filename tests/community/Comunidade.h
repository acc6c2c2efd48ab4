// The fixture of the community windows: every window, the recorder, and messages from the "server".
#pragma once

#include "apoio/Ambiente.h"

#include "app/Janelas.h"
#include "app/Sessao.h"
#include "community/Login.h"

class TTesteComunidade : public TAmbiente {
protected:
    void SetUp() override
    {
        TAmbiente::SetUp();
        CriarJanelas();
        FrLogin->LgUsuario->setText(QStringLiteral("Ana"));
    }
    /// One inbound message, as the connection hands it over.
    static void Receber(const QString& texto) { FrLogin->MensagemRecebida(texto, texto.toLatin1()); }
    /// The numbered messages sent, without the token and the sequence number.
    QStringList Pedidos() const
    {
        QStringList pedidos;
        for (const QString& e : Enviadas)
            pedidos << e.mid(8);
        return pedidos;
    }
    /// Forgets what was sent and shown so far.
    void Esquecer()
    {
        Enviadas.clear();
        Dialogos.Mostrados.clear();
    }
};
