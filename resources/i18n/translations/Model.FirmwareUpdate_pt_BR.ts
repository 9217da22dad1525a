<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Apagando</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Falha ao apagar</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programando</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Falha na programação</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Falha na verificação</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falha</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Sucesso</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware não carregado ou bomba não conectada</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>O pacote de firmware selecionado é inválido.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>O pacote de firmware selecionado não é um arquivo comum.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Pacote de firmware carregado
Versão da compilação: %1
Data da compilação: %2
Modelos:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Pronto para atualizar</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Atualizando...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Tempo esgotado aguardando resposta</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Falha na atualização</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reiniciando...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>O arquivo de firmware selecionado não contém firmware para este modelo de bomba.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Atualização do firmware não concluída: a conexão foi perdida antes de a bomba informar qualquer progresso. A bomba pode precisar da atualização novamente.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Atualização do firmware não concluída: a conexão foi perdida na etapa “%1” (%2%). A bomba pode precisar da atualização novamente.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Não foi possível abrir o pacote de firmware selecionado.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, mas a bomba não foi reiniciada: ela recusou a reinicialização. Ela funciona com o firmware antigo até reiniciar: “Reiniciar bomba” inicia o novo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, mas a bomba não foi reiniciada: não foi possível enviar a reinicialização. Ela funciona com o firmware antigo até reiniciar: “Reiniciar bomba” inicia o novo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, mas a reinicialização não foi confirmada: sem resposta da bomba. Ela funciona com o firmware antigo até reiniciar: “Reiniciar bomba” inicia o novo.</translation>
    </message>
</context>
</TS>
