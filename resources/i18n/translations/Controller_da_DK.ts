<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Indstillinger ikke indlæst: en genstart af pumpen er i gang.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Indstillinger indlæst, men pumpen blev ikke genstartet: genstarten kunne ikke sendes. De træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehovedet blev ændret, men pumpen blev ikke genstartet: genstarten kunne ikke sendes. Det nye pumpehoved træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Indstillinger indlæst, men genstarten blev ikke bekræftet: forbindelsen blev afsluttet, før pumpen svarede. De træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehovedet blev ændret, men genstarten blev ikke bekræftet: forbindelsen blev afsluttet, før pumpen svarede. Det nye pumpehoved træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Indstillinger indlæst, men pumpen blev ikke genstartet: forbindelsen blev afsluttet. De træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Indstillinger indlæst, men genstarten blev ikke bekræftet: intet svar fra pumpen. De træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehovedet blev ændret, men pumpen blev ikke genstartet: forbindelsen blev afsluttet. Det nye pumpehoved træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehovedet blev ændret, men genstarten blev ikke bekræftet: intet svar fra pumpen. Det nye pumpehoved træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Skift af pumpehoved ikke bekræftet: forbindelsen blev afsluttet, før pumpen svarede. Pumpen blev ikke genstartet.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Genstart af pumpen ikke bekræftet: forbindelsen blev afsluttet, før pumpen svarede.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Indstillinger ikke indlæst: forbindelsen blev afsluttet, før nogen indstilling blev sendt.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Indlæsning af indstillinger ikke fuldført: forbindelsen blev afsluttet, efter at indstillinger var sendt, før pumpen svarede; den kan have taget nogle af dem. Pumpen blev ikke genstartet.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Indlæsning af indstillinger ikke fuldført: forbindelsen blev afsluttet, efter at pumpen havde taget nogle af indstillingerne. Pumpen blev ikke genstartet.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Indstillinger ikke gemt: forbindelsen blev afsluttet, før alle indstillinger var læst. Der blev ikke skrevet nogen fil.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Indstillinger indlæst, men pumpen blev ikke genstartet: den afviste genstarten. De træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumpehovedet blev ændret, men pumpen blev ikke genstartet: den afviste genstarten. Det nye pumpehoved træder i kraft, når pumpen genstarter.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware overført, men genstarten blev ikke bekræftet: forbindelsen blev afsluttet, før pumpen svarede. Pumpen kører med den gamle firmware, indtil den genstarter.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Fremad</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Bagud</translation>
    </message>
</context>
</TS>
