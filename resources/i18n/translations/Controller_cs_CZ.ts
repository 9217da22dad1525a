<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Nastavení nenačtena: probíhá restart čerpadla.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Nastavení načtena, ale čerpadlo nebylo restartováno: restart nebylo možné odeslat. Projeví se po restartu čerpadla.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Čerpací hlava byla změněna, ale čerpadlo nebylo restartováno: restart nebylo možné odeslat. Nová čerpací hlava se projeví po restartu čerpadla.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Nastavení načtena, ale restart nebyl potvrzen: připojení skončilo dříve, než čerpadlo odpovědělo. Projeví se po restartu čerpadla.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Čerpací hlava byla změněna, ale restart nebyl potvrzen: připojení skončilo dříve, než čerpadlo odpovědělo. Nová čerpací hlava se projeví po restartu čerpadla.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Nastavení načtena, ale čerpadlo nebylo restartováno: připojení skončilo. Projeví se po restartu čerpadla.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Nastavení načtena, ale restart nebyl potvrzen: čerpadlo neodpovědělo. Projeví se po restartu čerpadla.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Čerpací hlava byla změněna, ale čerpadlo nebylo restartováno: připojení skončilo. Nová čerpací hlava se projeví po restartu čerpadla.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Čerpací hlava byla změněna, ale restart nebyl potvrzen: čerpadlo neodpovědělo. Nová čerpací hlava se projeví po restartu čerpadla.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Změna čerpací hlavy nepotvrzena: připojení skončilo dříve, než čerpadlo odpovědělo. Čerpadlo nebylo restartováno.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Restart čerpadla nepotvrzen: připojení skončilo dříve, než čerpadlo odpovědělo.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Nastavení nenačtena: připojení skončilo dříve, než bylo odesláno jakékoli nastavení.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Načtení nastavení nedokončeno: připojení skončilo po odeslání nastavení, dříve než čerpadlo odpovědělo; některá z nich mohlo převzít. Čerpadlo nebylo restartováno.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Načtení nastavení nedokončeno: připojení skončilo poté, co čerpadlo převzalo některá nastavení. Čerpadlo nebylo restartováno.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Nastavení neuložena: připojení skončilo dříve, než byla načtena všechna nastavení. Žádný soubor nebyl zapsán.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Nastavení načtena, ale čerpadlo nebylo restartováno: restart odmítlo. Projeví se po restartu čerpadla.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Čerpací hlava byla změněna, ale čerpadlo nebylo restartováno: restart odmítlo. Nová čerpací hlava se projeví po restartu čerpadla.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware přeneseno, ale restart nebyl potvrzen: připojení skončilo dříve, než čerpadlo odpovědělo. Do restartu běží čerpadlo se starým firmwarem.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Vpřed</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Vzad</translation>
    </message>
</context>
</TS>
