<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Ylijännite</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Alijännite</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Ylivirta</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Ohjelmisto</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Jumittuminen</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Ylilämpö</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Laitteisto</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Tuntematon</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Laitteella ei ole tilaa jäljellä</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Levykiintiö ylittynyt</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Liian suuri tiedosto</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Lupa evätty</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Toiminto ei ole sallittu</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Kirjoitussuojattu tiedostojärjestelmä</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>I/O-virhe</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Tiedostoa tai hakemistoa ei ole</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Ei ole hakemisto</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>On hakemisto</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Liian monta avointa tiedostoa</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Liian monta avointa tiedostoa järjestelmässä</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Liian pitkä tiedostonimi</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Tiedosto on olemassa</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>tiedosto kuuluu toiselle käyttäjälle tai ryhmälle, ja siitä tulisi sinun</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Tallenna asiakirja</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Lokitiedostot (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Pumpun sarjanumero&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Pumpun ohjelmistoversio&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Sovelluksen ohjelmistoversio&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>lokia ei luettu kokonaan</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ei ole tämän tietokoneen tiedosto</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pumppu ei ole ilmoittanut sarjanumeroaan</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>ei ole tavallinen tiedosto</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>tiedosto muuttui valinnan jälkeen</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakti 4-rullainen pumppu kääntökannella, enintään 340 ml/min. Tarkka suorituskyky keskisuuriin paineisiin asti</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakti 6-rullainen pumppu kääntökannella, enintään 180 ml/min. Tarkka suorituskyky keskisuuriin paineisiin asti</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompakti 6-rullainen pumppu kääntökannella, enintään 170 ml/min. Tarkka suorituskyky keskisuuriin paineisiin asti</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullaiset pumput kääntökannella, enintään 2&#xa0;000 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3-rullaiset pumput kääntökannella, enintään 1&#xa0;400 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullaiset pumput kääntökannella, enintään 1&#xa0;600 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4-rullaiset pumput kääntökannella, enintään 1&#xa0;200 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Tarkka virtauksen säätö tarkkoihin, yli 6 barin painerajoihin asti</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6-rullaiset pumput kääntökannella, enintään 580 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8-rullaiset pumput kääntökannella, enintään 300 ml/min. Luotettava suorituskyky matalilla paineilla</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Kestävät yksikanavaiset pumput suurille virtauksille, enintään 2&#xa0;400 ml/min. Yhtenäiselle letkulle, jonka seinämänpaksuus on 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Kestävät yksikanavaiset pumput suurille virtauksille, enintään 3&#xa0;500 ml/min. Yhtenäiselle letkulle, jonka seinämänpaksuus on 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Kestävät yksikanavaiset pumput suurille virtauksille, enintään 3&#xa0;500 ml/min. Cartrel-elementeille enintään 2 barin paineeseen</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Kestävät yksikanavaiset pumput suurille virtauksille, enintään 1&#xa0;500 ml/min. Cartrel-elementeille enintään 4 barin paineeseen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ei mitään</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Onnistui</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Onnistui. Pumppu käynnistyy uudelleen...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Tiedostoa ei voitu avata</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Pumpun vastauksen aikakatkaisu</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Kaikkia asetuksia ei voitu ottaa käyttöön</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Virheellinen tiedostomuoto</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Yhteensopimattomat pumpun asetukset</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Varattu: toinen tallennus tai lataus on käynnissä</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Yhteys katkesi: toiminto jäi kesken</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Arvo alueen ulkopuolella: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Ei tavallinen tiedosto</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Ei tallennettu: tiedosto muuttui valinnan jälkeen</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Ei tallennettu: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Tiedostoa ei voitu avata: %1</translation>
    </message>
</context>
</TS>
