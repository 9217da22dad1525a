<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Näytä lisenssi%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumppu</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Tuote</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Osanumero</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Käytetyt ohjelmistot</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Loppukäyttäjän lisenssisopimus</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>ohituskytkin</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Käynti/jarru</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>suunta</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>suurin nopeus</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>nopeus</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Aseta nopeus</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Aseta pyörimissuunta</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Myötäpäivään</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Vastapäivään</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Vikasimulointi</translation>
    </message>
</context>
<context>
    <name>Button</name>
    <message>
        <source>MyButton</source>
        <translation>MyButton</translation>
    </message>
</context>
<context>
    <name>ControlTab</name>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Kiinteä nopeus</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pumppu siirtyy nyt etäohjaukseen ja voi käynnistyä automaattisesti.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Aktiivinen etäohjaustulo on: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Virta (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Jännite (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Taajuus (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Kiinteä nopeus</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Sovellusohitus</translation>
    </message>
    <message>
        <source>mA</source>
        <translation>mA</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Passiivinen</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Otettu käyttöön</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Käynti</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Jarru</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Odotetaan pumpun arvoja</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Koskee pumppua %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sulje</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Sulje ilmoitukset siitä, mikä jäi kesken yhteyden katketessa</translation>
    </message>
</context>
<context>
    <name>EditButtonGroup</name>
    <message>
        <source>, </source>
        <comment>list separator</comment>
        <extracomment>Between the box labels of a list, as in &quot;Acceleration, Prime speed&quot;: the language&apos;s list separator (&quot;、&quot; in Japanese and Chinese)</extracomment>
        <translation>, </translation>
    </message>
    <message>
        <source>Not applied: the connection was lost before the pump answered for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump had not answered, joined by the list separator</extracomment>
        <translation>Ei otettu käyttöön, yhteys katkesi ennen kuin pumppu vastasi: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Muokkaa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Käytä</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Nopeuden on oltava min.- ja maks.-arvojen välillä</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Moottorin raja - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Ohje</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Osoitteen on oltava muotoa xxx.xxx.xxx.xxx, jossa ”xxx” on 1–3-numeroinen luku</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>ei tiedossa</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Pumpun tila</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Kuittaa viat</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Viat kuitattu</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Asetukset</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Huolto</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Lokitiedostot (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Otettu käyttöön</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Vienti epäonnistui: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Luetaan lokia pumpusta</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Odotetaan pumpun sarjanumeroa</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-tiedostot (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Loki poistetaan pysyvästi pumpun muistista.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Ohjelmistoresurssit</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Sekä %1 -sovelluksen että pumpun laiteohjelmiston versiot ovat %2ladattavissa täältä%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versiot</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Pumpun loki</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Päivitä loki</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Vie loki</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Tyhjennä loki</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Pumpun määritykset</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Tallenna</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Lataa</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Käynnistä pumppu uudelleen</translation>
    </message>
</context>
<context>
    <name>OVChart</name>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Actual input (Pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulting speed: &lt;b&gt;%4 %5&lt;/b&gt;</source>
        <translation>Todellinen tulo (nasta %1) &lt;b&gt;%2 %3&lt;/b&gt; | Tuloksena oleva nopeus: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Nopeuden erottelukyky:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Tarkista nopeusalue</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Tarkista näytteiden määrä</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Nopeus ei voi olla negatiivinen, ja sen on oltava min.- ja maks.-arvon välillä</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Tulon on oltava vähintään %1 ylempää tuloa pienempi ja minimiä suurempi</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Tulon on oltava vähintään %1 alempaa tuloa suurempi ja maksimia pienempi</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Nopeus (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Tulo (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Käytä oloarvoa</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Alaraja</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Yläraja</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, kenttään %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Tulosuodatin</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Näytteiden määrä</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Alue ennen suodatusta:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Alue suodatuksen jälkeen:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Arvoja ei luettu: pumppu ei vastannut</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Arvoja ei luettu: pumppu hylkäsi</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Ohjaustuloa ei muutettu: pumppu hylkäsi sen</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Ohjaustuloa ei muutettu: ei vastausta pumpulta</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Viat kuitattu</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Vikoja ei kuitattu: pumppu hylkäsi</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Vikoja ei kuitattu: pyyntöä ei voitu lähettää</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Vikoja ei kuitattu: ei vastausta pumpulta</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Otettu käyttöön, käynnistyy uudelleen</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Ei otettu käyttöön: pumpun alue on muuttunut; sivu näyttää sen nyt</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Ei otettu käyttöön: pumpun uudelleenkäynnistys on käynnissä</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pumppua ei käynnistetty uudelleen: pumppu hylkäsi</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pumppua ei käynnistetty uudelleen: pyyntöä ei voitu lähettää</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Pumpun uudelleenkäynnistystä ei vahvistettu: ei vastausta pumpulta</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Otettu käyttöön</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Lokia ei luettu: pumppu hylkäsi</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Lokia ei luettu: ei vastausta pumpulta</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Loki on puutteellinen: ”Päivitä loki” lukee sen uudelleen</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Lokia ei tyhjennetty: pumppu hylkäsi</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Lokia ei tyhjennetty: pyyntöä ei voitu lähettää</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Lokia ei tyhjennetty: ei vastausta pumpulta</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Ei otettu käyttöön, pumppu hylkäsi: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Ei otettu käyttöön, pumppu ei ole ilmoittanut: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Ei otettu käyttöön, pyyntöä ei voitu lähettää: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Ei otettu käyttöön, ei vastausta pumpulta: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Pakettitiedostot (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Laiteohjelmiston päivitysvirhe</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Laiteohjelmisto päivitetty</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Pumpun laiteohjelmisto</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Selaa ja lataa laiteohjelmistotiedosto</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Selaa</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Asenna laiteohjelmisto</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versiot eivät täsmää - toiminta voi heiketä.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Sovelluksen tiedot</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumppu</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Malli</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Osanumero</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Pumpun tyyppi</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Pumpun versio</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Sarjanumero</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moottori</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pumppupää</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Yleiset tiedot</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Nopeus</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Vastapäivään</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Myötäpäivään</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Suunta</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Sovellusohitus</translation>
    </message>
    <message>
        <source>%1 mA</source>
        <translation>%1 mA</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>%1 Hz</source>
        <translation>%1 Hz</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Verkko</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Ohjaus</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Syöttöjännite</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Teho</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Käynti</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Jarru</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Jarru/käynti</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kansi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Auki</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Kiinni</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Lämpötila</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Täyttö</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Passiivinen</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Aktiivinen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Passiivinen</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Min. %1 Maks. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Tallenna asetukset</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Lataa asetukset</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Vie loki</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Valitse laiteohjelmistopaketti</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>”%1” on jo olemassa. Korvataanko se?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Korvaa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Avaa</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Otettu käyttöön</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Varoitus</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Tämän pumppupään suurin nopeus on %1 RPM, kaikki tätä suuremmat nopeusasetukset pienennetään.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Tämä voi koskea analogisia nopeustuloja, kiinteän nopeuden asetuksia ja täyttönopeutta.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peruuta</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Jatka</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Kiihdytys</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Kiihdytyksen on oltava min.- ja maks.-arvon välillä</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Hidastus</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Hidastuksen on oltava min.- ja maks.-arvon välillä</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Täyttönopeus</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Täyttönopeuden on oltava välillä 0,0–%1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-osoite</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-osoite</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Aliverkon peite</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Yhdyskäytävän osoite</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pumppupää</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Ei otettu käyttöön</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Ei lähetetty</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>YHDISTETÄÄN</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>YHDISTETTY</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Pumpun ohjelmistoversio %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Passiivinen</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiivinen</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Odotetaan pumpun arvoja</translation>
    </message>
</context>
</TS>
