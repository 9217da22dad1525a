<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Setări neîncărcate: o repornire a pompei este în curs.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Setări încărcate, dar pompa nu a fost repornită: repornirea nu a putut fi trimisă. Ele intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Capul de pompă a fost schimbat, dar pompa nu a fost repornită: repornirea nu a putut fi trimisă. Noul cap de pompă intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Setări încărcate, dar repornirea nu a fost confirmată: conexiunea s-a încheiat înainte ca pompa să răspundă. Ele intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Capul de pompă a fost schimbat, dar repornirea nu a fost confirmată: conexiunea s-a încheiat înainte ca pompa să răspundă. Noul cap de pompă intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Setări încărcate, dar pompa nu a fost repornită: conexiunea s-a încheiat. Ele intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Setări încărcate, dar repornirea nu a fost confirmată: niciun răspuns de la pompă. Ele intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Capul de pompă a fost schimbat, dar pompa nu a fost repornită: conexiunea s-a încheiat. Noul cap de pompă intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Capul de pompă a fost schimbat, dar repornirea nu a fost confirmată: niciun răspuns de la pompă. Noul cap de pompă intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Schimbarea capului de pompă neconfirmată: conexiunea s-a încheiat înainte ca pompa să răspundă. Pompa nu a fost repornită.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Repornirea pompei neconfirmată: conexiunea s-a încheiat înainte ca pompa să răspundă.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Setări neîncărcate: conexiunea s-a încheiat înainte de trimiterea vreunei setări.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Încărcarea setărilor nefinalizată: conexiunea s-a încheiat după trimiterea setărilor, înainte ca pompa să răspundă; este posibil să fi preluat unele dintre ele. Pompa nu a fost repornită.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Încărcarea setărilor nefinalizată: conexiunea s-a încheiat după ce pompa preluase unele dintre setări. Pompa nu a fost repornită.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Setări nesalvate: conexiunea s-a încheiat înainte de citirea tuturor setărilor. Nu s-a scris niciun fișier.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Setări încărcate, dar pompa nu a fost repornită: a refuzat repornirea. Ele intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Capul de pompă a fost schimbat, dar pompa nu a fost repornită: a refuzat repornirea. Noul cap de pompă intră în vigoare când pompa repornește.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware transferat, dar repornirea nu a fost confirmată: conexiunea s-a încheiat înainte ca pompa să răspundă. Pompa funcționează cu firmware-ul vechi până la repornire.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Înapoi</translation>
    </message>
</context>
</TS>
