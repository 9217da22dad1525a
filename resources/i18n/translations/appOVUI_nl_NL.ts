<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Licentie bekijken%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pomp</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Product</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Gebruikte software</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Licentieovereenkomst voor eindgebruikers</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>de overnameschakelaar</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Bedrijf/Rem</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>de draairichting</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>de maximale snelheid</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>de snelheid</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Snelheid instellen</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Draairichting instellen</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsom</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Linksom</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Storingssimulatie</translation>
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
        <translation>Vaste snelheid</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Netwerk</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>De pomp wordt nu op afstand bestuurd en kan automatisch gaan draaien.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>De actieve externe ingang wordt: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Stroom (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spanning (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frequentie (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Vaste snelheid</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>App-overname</translation>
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
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Rem</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Wachten op de waarden van de pomp</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Betreft pomp %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>De meldingen sluiten over wat de verbroken verbinding heeft afgebroken</translation>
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
        <translation>Niet toegepast: de verbinding werd verbroken voordat de pomp antwoordde voor %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Toepassen</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>De snelheid moet tussen de min.- en max.-waarde liggen</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Motorlimiet - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Opmerking</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Het adres moet de vorm xxx.xxx.xxx.xxx hebben, waarbij &apos;xxx&apos; een getal van 1 tot 3 cijfers is</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>onbekend</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Pompstatus</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Storingen wissen</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Storingen gewist</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sturing</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Onderhoud</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Logbestanden (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Exporteren mislukt: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Logboek wordt van de pomp gelezen</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Wachten op het serienummer van de pomp</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-bestanden (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Het logboek wordt permanent uit het pompgeheugen verwijderd.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Softwarebronnen</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Softwareversies van zowel %1 als de pompfirmware zijn %2hier te downloaden%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versies</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Pomplogboek</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Logboek vernieuwen</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Logboek exporteren</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Logboek wissen</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Pompconfiguratie</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Pomp herstarten</translation>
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
        <translation>Actuele ingang (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulterende snelheid: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Snelheidsresolutie:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Controleer het snelheidsbereik</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Controleer het aantal samples</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>De snelheid mag niet negatief zijn en moet tussen min. en max. liggen</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>De ingang moet minstens %1 lager zijn dan de hoge ingang en hoger dan het min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>De ingang moet minstens %1 hoger zijn dan de lage ingang en lager dan het max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Snelheid (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Ingang (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Meetwaarde gebruiken</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Laag</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, voor %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Ingangsfilter</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Aantal samples</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Bereik vóór filtering:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Bereik na filtering:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Waarden niet gelezen: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Waarden niet gelezen: de pomp weigerde</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Stuuringang niet gewijzigd: de pomp weigerde</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Stuuringang niet gewijzigd: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Storingen gewist</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Storingen niet gewist: de pomp weigerde</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Storingen niet gewist: het verzoek kon niet worden verzonden</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Storingen niet gewist: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Toegepast &amp; herstarten</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Niet toegepast: het bereik van de pomp is gewijzigd; de pagina toont het nu</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Niet toegepast: er loopt een herstart van de pomp</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pomp niet herstart: de pomp weigerde</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pomp niet herstart: het verzoek kon niet worden verzonden</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Herstart van de pomp niet bevestigd: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Logboek niet gelezen: de pomp weigerde</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Logboek niet gelezen: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Logboek onvolledig: ‘Logboek vernieuwen’ leest het opnieuw</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Logboek niet gewist: de pomp weigerde</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Logboek niet gewist: het verzoek kon niet worden verzonden</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Logboek niet gewist: geen antwoord van de pomp</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Niet toegepast: de pomp weigerde %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Niet toegepast: de pomp heeft %1 niet gemeld</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Niet toegepast: het verzoek kon niet worden verzonden voor %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Niet toegepast: geen antwoord van de pomp voor %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Bundelbestanden (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Fout bij firmware-update</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware bijgewerkt</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Pompfirmware</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Firmwarebestand zoeken en uploaden</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Firmware installeren</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versies komen niet overeen - de werking kan beperkt zijn.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>App-informatie</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pomp</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Artikelnummer</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Pomptype</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Pompversie</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Motor</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pompkop</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Algemene informatie</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Snelheid</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Linksom</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Rechtsom</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Draairichting</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>App-overname</translation>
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
        <translation>Netwerk</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sturing</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Voeding</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Vermogen</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Bedrijf</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Rem</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Rem/bedrijf</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Kap</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Gesloten</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatuur</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Vullen</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Actief</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inactief</translation>
    </message>
</context>
<context>
    <name>Quantity</name>
    <message>
        <source>Min. %1 Max. %2</source>
        <translation>Min. %1 Max. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Instellingen opslaan</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Instellingen laden</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Logboek exporteren</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Kies een firmwarepakket</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>&quot;%1&quot; bestaat al. Vervangen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Vervangen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Toegepast</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>De maximale snelheid van deze pompkop is %1 RPM, alle hogere snelheidsinstellingen worden verlaagd.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Dit kan gelden voor analoge snelheidsingangen, vaste snelheidsinstellingen en de vulsnelheid.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Doorgaan</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleratie</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>De acceleratie moet tussen min. en max. liggen</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Deceleratie</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>De deceleratie moet tussen min. en max. liggen</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Vulsnelheid</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>De vulsnelheid moet tussen 0,0 en %1 liggen</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adres</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adres</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Subnetmasker</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Gateway-adres</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pompkop</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Niet toegepast</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Niet verzonden</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>VERBINDEN</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>VERBONDEN</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Softwareversie pomp %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inactief</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actief</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Wachten op de waarden van de pomp</translation>
    </message>
</context>
</TS>
