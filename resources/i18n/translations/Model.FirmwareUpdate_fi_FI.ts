<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Valmis</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Pyyhitään</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Pyyhintä epäonnistui</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Ohjelmoidaan</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Ohjelmointi epäonnistui</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Tarkistetaan</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Tarkistus epäonnistui</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Epäonnistui</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Laiteohjelmistoa ei ole ladattu tai yhteyttä ei ole</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Valittu laiteohjelmistopaketti ei kelpaa.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Valittu laiteohjelmistopaketti ei ole tavallinen tiedosto.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Laiteohjelmistopaketti ladattu
Koontiversio: %1
Koontiaika: %2
Mallit:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Valmis päivitykseen</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Päivitetään...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Vastauksen odotus aikakatkaistiin</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Yhteys katkaistu</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Päivitys epäonnistui</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Käynnistetään uudelleen...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Valittu laiteohjelmistotiedosto ei sisällä laiteohjelmistoa tälle pumppumallille.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Laiteohjelmiston päivitys jäi kesken: yhteys katkesi ennen kuin pumppu ilmoitti edistymisestä. Pumppu saattaa tarvita päivityksen uudelleen.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Laiteohjelmiston päivitys jäi kesken: yhteys katkesi vaiheessa ”%1” (%2%). Pumppu saattaa tarvita päivityksen uudelleen.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Valittua laiteohjelmistopakettia ei voitu avata.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Laiteohjelmisto siirretty, mutta pumppua ei käynnistetty uudelleen: se hylkäsi uudelleenkäynnistyksen. Se käyttää vanhaa laiteohjelmistoa, kunnes se käynnistyy uudelleen: ”Käynnistä pumppu uudelleen” käynnistää uuden.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Laiteohjelmisto siirretty, mutta pumppua ei käynnistetty uudelleen: uudelleenkäynnistystä ei voitu lähettää. Se käyttää vanhaa laiteohjelmistoa, kunnes se käynnistyy uudelleen: ”Käynnistä pumppu uudelleen” käynnistää uuden.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Laiteohjelmisto siirretty, mutta uudelleenkäynnistystä ei vahvistettu: pumppu ei vastannut. Se käyttää vanhaa laiteohjelmistoa, kunnes se käynnistyy uudelleen: ”Käynnistä pumppu uudelleen” käynnistää uuden.</translation>
    </message>
</context>
</TS>
