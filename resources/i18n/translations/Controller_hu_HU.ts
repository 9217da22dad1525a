<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>A beállítások nincsenek betöltve: a szivattyú újraindítása folyamatban van.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>A beállítások betöltve, de a szivattyú nem indult újra: az újraindítást nem sikerült elküldeni. A szivattyú újraindulásakor lépnek életbe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>A szivattyúfej módosult, de a szivattyú nem indult újra: az újraindítást nem sikerült elküldeni. Az új szivattyúfej a szivattyú újraindulásakor lép életbe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>A beállítások betöltve, de az újraindítás nincs megerősítve: a kapcsolat véget ért, mielőtt a szivattyú válaszolt. A szivattyú újraindulásakor lépnek életbe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>A szivattyúfej módosult, de az újraindítás nincs megerősítve: a kapcsolat véget ért, mielőtt a szivattyú válaszolt. Az új szivattyúfej a szivattyú újraindulásakor lép életbe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>A beállítások betöltve, de a szivattyú nem indult újra: a kapcsolat véget ért. A szivattyú újraindulásakor lépnek életbe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>A beállítások betöltve, de az újraindítás nincs megerősítve: nem érkezett válasz a szivattyútól. A szivattyú újraindulásakor lépnek életbe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>A szivattyúfej módosult, de a szivattyú nem indult újra: a kapcsolat véget ért. Az új szivattyúfej a szivattyú újraindulásakor lép életbe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>A szivattyúfej módosult, de az újraindítás nincs megerősítve: nem érkezett válasz a szivattyútól. Az új szivattyúfej a szivattyú újraindulásakor lép életbe.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>A szivattyúfej cseréje nincs megerősítve: a kapcsolat véget ért, mielőtt a szivattyú válaszolt. A szivattyú nem indult újra.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>A szivattyú újraindítása nincs megerősítve: a kapcsolat véget ért, mielőtt a szivattyú válaszolt.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>A beállítások nincsenek betöltve: a kapcsolat véget ért, mielőtt bármely beállítás elküldésre került.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>A beállítások betöltése nem fejeződött be: a kapcsolat a beállítások elküldése után, a szivattyú válasza előtt ért véget; a szivattyú átvehetett közülük néhányat. A szivattyú nem indult újra.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>A beállítások betöltése nem fejeződött be: a kapcsolat azután ért véget, hogy a szivattyú átvett néhány beállítást. A szivattyú nem indult újra.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>A beállítások nincsenek mentve: a kapcsolat véget ért, mielőtt minden beállítás beolvasásra került. Nem készült fájl.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>A beállítások betöltve, de a szivattyú nem indult újra: elutasította az újraindítást. A szivattyú újraindulásakor lépnek életbe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>A szivattyúfej módosult, de a szivattyú nem indult újra: elutasította az újraindítást. Az új szivattyúfej a szivattyú újraindulásakor lép életbe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>A firmware átvitele megtörtént, de az újraindítás nincs megerősítve: a kapcsolat véget ért, mielőtt a szivattyú válaszolt. A szivattyú újraindulásáig a régi firmware-rel fut.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Előre</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Hátra</translation>
    </message>
</context>
</TS>
