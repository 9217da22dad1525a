<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Visa licens%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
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
        <translation>Använd programvara</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Licensavtal för slutanvändare</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>överstyrningsomkopplaren</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Drift/broms</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>riktningen</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>dess maximala varvtal</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>varvtalet</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Ställ in varvtal</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Ställ in rotationsriktning</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Medurs</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Moturs</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Felsimulering</translation>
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
        <translation>Fast varvtal</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nätverk</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pumpen kommer nu att fjärrstyras och kan starta automatiskt.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Aktiv fjärringång blir: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Ström (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spänning (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvens (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Fast varvtal</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Överstyrning</translation>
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
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Verkställt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Broms</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Väntar på pumpens värden</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Gäller pump %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Stäng meddelandena om vad den brutna anslutningen avbröt</translation>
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
        <translation>Inte verkställt: anslutningen bröts innan pumpen svarade för %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Verkställ</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Varvtal</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Varvtalet måste ligga inom min./max.-värdena</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Motorgräns - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Anvisning</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adressen ska ha formen xxx.xxx.xxx.xxx, där ”xxx” är ett tal med 1–3 siffror</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>okänt</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Pumpstatus</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Återställ fel</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Fel återställda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Underhåll</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Loggfiler (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Verkställt</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Exporten misslyckades: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Läser loggen från pumpen</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Väntar på pumpens serienummer</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>JSON-filer (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Loggen raderas permanent från pumpens minne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Programvaruresurser</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Programvaruversioner av både %1 och pumpens firmware finns att %2ladda ner här%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versioner</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Pumplogg</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Uppdatera logg</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Rensa logg</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Pumpkonfiguration</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Läs in</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Starta om pump</translation>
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
        <translation>Aktuell ingång (stift %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulterande varvtal: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Varvtalsupplösning:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Kontrollera varvtalsområdet</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Kontrollera antalet sampel</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Varvtalet får inte vara negativt och måste ligga inom min./max.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Ingången måste vara minst %1 lägre än den höga ingången och högre än min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Ingången måste vara minst %1 högre än den låga ingången och lägre än max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Varvtal (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Ingång (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Använd ärvärde</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Lågt värde</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Högt värde</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, för %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Ingångsfilter</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Antal sampel</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Intervall före filtrering:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Intervall efter filtrering:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Värdena lästes inte: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Värdena lästes inte: pumpen avvisade</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Styringång inte ändrad: pumpen avvisade den</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Styringång inte ändrad: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Fel återställda</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Fel inte återställda: pumpen avvisade</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Fel inte återställda: begäran kunde inte skickas</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Fel inte återställda: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Verkställt &amp; startar om</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Inte verkställt: pumpens område har ändrats; sidan visar det nu</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Inte verkställt: en omstart av pumpen pågår</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pumpen inte omstartad: pumpen avvisade</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pumpen inte omstartad: begäran kunde inte skickas</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Omstart av pumpen inte bekräftad: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Verkställt</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Loggen inte läst: pumpen avvisade</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Loggen inte läst: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Loggen är ofullständig: ”Uppdatera logg” läser den igen</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Loggen inte rensad: pumpen avvisade</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Loggen inte rensad: begäran kunde inte skickas</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Loggen inte rensad: inget svar från pumpen</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Inte verkställt: pumpen avvisade %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Inte verkställt: pumpen har inte rapporterat %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Inte verkställt: begäran kunde inte skickas för %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Inte verkställt: inget svar från pumpen för %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Paketfiler (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Fel vid firmwareuppdatering</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware uppdaterad</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Pumpens firmware</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Bläddra och ladda upp en firmwarefil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bläddra</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Installera firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versionerna stämmer inte överens - funktionen kan påverkas.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Appinformation</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pump</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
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
        <translation>Pumptyp</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Pumpversion</translation>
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
        <translation>Pumphuvud</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Allmän information</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Varvtal</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Moturs</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Medurs</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Riktning</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Överstyrning</translation>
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
        <translation>Nätverk</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styrning</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Matning</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Broms</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Broms/drift</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Lock</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppet</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Stängt</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatur</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Fyllning</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inaktiv</translation>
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
        <translation>Spara inställningar</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Läs in inställningar</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exportera logg</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Välj ett firmwarepaket</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>”%1” finns redan. Vill du ersätta den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersätt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Verkställt</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Varning</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Det högsta varvtalet för detta pumphuvud är %1 RPM, alla högre varvtalsinställningar kommer att sänkas.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Detta kan gälla analoga varvtalsingångar, inställningar för fast varvtal och fyllningsvarvtalet.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Acceleration</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Accelerationen måste ligga inom min./max.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Retardation</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Retardationen måste ligga inom min./max.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Fyllningsvarvtal</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Fyllningsvarvtalet måste ligga mellan 0,0 och %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adress</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nätmask</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Gatewayadress</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pumphuvud</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Inte verkställt</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Inte skickat</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>ANSLUTER</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>ANSLUTEN</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Pumpens programvaruversion %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Väntar på pumpens värden</translation>
    </message>
</context>
</TS>
