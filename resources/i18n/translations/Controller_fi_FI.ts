<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Asetuksia ei ladattu: pumpun uudelleenkäynnistys on käynnissä.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Asetukset ladattu, mutta pumppua ei käynnistetty uudelleen: uudelleenkäynnistystä ei voitu lähettää. Ne tulevat voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumppupää vaihdettiin, mutta pumppua ei käynnistetty uudelleen: uudelleenkäynnistystä ei voitu lähettää. Uusi pumppupää tulee voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Asetukset ladattu, mutta uudelleenkäynnistystä ei vahvistettu: yhteys päättyi ennen kuin pumppu vastasi. Ne tulevat voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumppupää vaihdettiin, mutta uudelleenkäynnistystä ei vahvistettu: yhteys päättyi ennen kuin pumppu vastasi. Uusi pumppupää tulee voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Asetukset ladattu, mutta pumppua ei käynnistetty uudelleen: yhteys päättyi. Ne tulevat voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Asetukset ladattu, mutta uudelleenkäynnistystä ei vahvistettu: ei vastausta pumpulta. Ne tulevat voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumppupää vaihdettiin, mutta pumppua ei käynnistetty uudelleen: yhteys päättyi. Uusi pumppupää tulee voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumppupää vaihdettiin, mutta uudelleenkäynnistystä ei vahvistettu: ei vastausta pumpulta. Uusi pumppupää tulee voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Pumppupään vaihtoa ei vahvistettu: yhteys päättyi ennen kuin pumppu vastasi. Pumppua ei käynnistetty uudelleen.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Pumpun uudelleenkäynnistystä ei vahvistettu: yhteys päättyi ennen kuin pumppu vastasi.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Asetuksia ei ladattu: yhteys päättyi ennen kuin yhtään asetusta lähetettiin.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Asetusten lataus jäi kesken: yhteys päättyi asetusten lähettämisen jälkeen ennen kuin pumppu vastasi; se on ehkä ottanut osan niistä. Pumppua ei käynnistetty uudelleen.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Asetusten lataus jäi kesken: yhteys päättyi, kun pumppu oli ottanut osan asetuksista. Pumppua ei käynnistetty uudelleen.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Asetuksia ei tallennettu: yhteys päättyi ennen kuin kaikki asetukset oli luettu. Tiedostoa ei kirjoitettu.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Asetukset ladattu, mutta pumppua ei käynnistetty uudelleen: se hylkäsi uudelleenkäynnistyksen. Ne tulevat voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>Pumppupää vaihdettiin, mutta pumppua ei käynnistetty uudelleen: se hylkäsi uudelleenkäynnistyksen. Uusi pumppupää tulee voimaan, kun pumppu käynnistyy uudelleen.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Laiteohjelmisto siirretty, mutta uudelleenkäynnistystä ei vahvistettu: yhteys päättyi ennen kuin pumppu vastasi. Pumppu käyttää vanhaa laiteohjelmistoa, kunnes se käynnistyy uudelleen.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Eteenpäin</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Taaksepäin</translation>
    </message>
</context>
</TS>
