<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Configurações não carregadas: há uma reinicialização da bomba em andamento.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Configurações carregadas, mas a bomba não foi reiniciada: não foi possível enviar a reinicialização. Elas entram em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>O cabeçote da bomba foi trocado, mas a bomba não foi reiniciada: não foi possível enviar a reinicialização. O novo cabeçote entra em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Configurações carregadas, mas a reinicialização não foi confirmada: a conexão terminou antes de a bomba responder. Elas entram em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>O cabeçote da bomba foi trocado, mas a reinicialização não foi confirmada: a conexão terminou antes de a bomba responder. O novo cabeçote entra em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Configurações carregadas, mas a bomba não foi reiniciada: a conexão terminou. Elas entram em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Configurações carregadas, mas a reinicialização não foi confirmada: sem resposta da bomba. Elas entram em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>O cabeçote da bomba foi trocado, mas a bomba não foi reiniciada: a conexão terminou. O novo cabeçote entra em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>O cabeçote da bomba foi trocado, mas a reinicialização não foi confirmada: sem resposta da bomba. O novo cabeçote entra em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Troca do cabeçote da bomba não confirmada: a conexão terminou antes de a bomba responder. A bomba não foi reiniciada.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Reinício da bomba não confirmado: a conexão terminou antes de a bomba responder.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Configurações não carregadas: a conexão terminou antes de qualquer configuração ser enviada.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Carregamento das configurações não concluído: a conexão terminou depois de as configurações serem enviadas, antes de a bomba responder; ela pode ter aceitado algumas. A bomba não foi reiniciada.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Carregamento das configurações não concluído: a conexão terminou depois de a bomba ter aceitado algumas das configurações. A bomba não foi reiniciada.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Configurações não salvas: a conexão terminou antes de todas as configurações serem lidas. Nenhum arquivo foi gravado.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Configurações carregadas, mas a bomba não foi reiniciada: ela recusou a reinicialização. Elas entram em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>O cabeçote da bomba foi trocado, mas a bomba não foi reiniciada: ela recusou a reinicialização. O novo cabeçote entra em vigor quando a bomba reiniciar.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware transferido, mas a reinicialização não foi confirmada: a conexão terminou antes de a bomba responder. A bomba funciona com o firmware antigo até reiniciar.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Para frente</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Para trás</translation>
    </message>
</context>
</TS>
