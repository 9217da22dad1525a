<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Borrando</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Error al borrar</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programando</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Error al programar</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verificando</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Error de verificación</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Correcto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware no cargado o bomba no conectada</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>El paquete de firmware seleccionado no es válido.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>El paquete de firmware seleccionado no es un archivo normal.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Paquete de firmware cargado
Versión de compilación: %1
Fecha de compilación: %2
Modelos:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Listo para actualizar</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Actualizando...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Se agotó el tiempo de espera de la respuesta</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Desconectado</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Error en la actualización</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Reiniciando...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>El archivo de firmware seleccionado no contiene firmware para este modelo de bomba.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Actualización del firmware no completada: se perdió la conexión antes de que la bomba notificara ningún progreso. Puede que la bomba necesite la actualización de nuevo.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Actualización del firmware no completada: se perdió la conexión en la fase «%1» (%2%). Puede que la bomba necesite la actualización de nuevo.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>No se pudo abrir el paquete de firmware seleccionado.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, pero la bomba no se reinició: rechazó el reinicio. Funciona con el firmware antiguo hasta que se reinicie: «Reiniciar bomba» inicia el nuevo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, pero la bomba no se reinició: no se pudo enviar el reinicio. Funciona con el firmware antiguo hasta que se reinicie: «Reiniciar bomba» inicia el nuevo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transferido, pero el reinicio no se confirmó: sin respuesta de la bomba. Funciona con el firmware antiguo hasta que se reinicie: «Reiniciar bomba» inicia el nuevo.</translation>
    </message>
</context>
</TS>
