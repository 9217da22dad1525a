<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Ajustes no cargados: hay un reinicio de la bomba en curso.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Ajustes cargados, pero la bomba no se reinició: no se pudo enviar el reinicio. Se aplicarán cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Se cambió el cabezal de bomba, pero la bomba no se reinició: no se pudo enviar el reinicio. El nuevo cabezal se aplicará cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Ajustes cargados, pero el reinicio no se confirmó: la conexión terminó antes de que la bomba respondiera. Se aplicarán cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Se cambió el cabezal de bomba, pero el reinicio no se confirmó: la conexión terminó antes de que la bomba respondiera. El nuevo cabezal se aplicará cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Ajustes cargados, pero la bomba no se reinició: la conexión terminó. Se aplicarán cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Ajustes cargados, pero el reinicio no se confirmó: sin respuesta de la bomba. Se aplicarán cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Se cambió el cabezal de bomba, pero la bomba no se reinició: la conexión terminó. El nuevo cabezal se aplicará cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Se cambió el cabezal de bomba, pero el reinicio no se confirmó: sin respuesta de la bomba. El nuevo cabezal se aplicará cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Cambio de cabezal de bomba no confirmado: la conexión terminó antes de que la bomba respondiera. La bomba no se reinició.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Reinicio de la bomba no confirmado: la conexión terminó antes de que la bomba respondiera.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Ajustes no cargados: la conexión terminó antes de enviar ningún ajuste.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Carga de ajustes no completada: la conexión terminó después de enviar ajustes, antes de que la bomba respondiera; puede que haya aceptado algunos. La bomba no se reinició.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Carga de ajustes no completada: la conexión terminó después de que la bomba aceptara algunos de los ajustes. La bomba no se reinició.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Ajustes no guardados: la conexión terminó antes de leer todos los ajustes. No se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Ajustes cargados, pero la bomba no se reinició: rechazó el reinicio. Se aplicarán cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Se cambió el cabezal de bomba, pero la bomba no se reinició: rechazó el reinicio. El nuevo cabezal se aplicará cuando la bomba se reinicie.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware transferido, pero el reinicio no se confirmó: la conexión terminó antes de que la bomba respondiera. La bomba funciona con el firmware antiguo hasta que se reinicie.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Atrás</translation>
    </message>
</context>
</TS>
