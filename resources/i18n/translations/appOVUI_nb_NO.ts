<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Vis lisens%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Delenummer</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Serienummer</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Brukt programvare</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Lisensavtale for sluttbrukere</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>overstyringsbryteren</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Drift/brems</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>retningen</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>dens maksimale hastighet</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>hastigheten</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Still inn hastighet</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Still inn rotasjonsretning</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Med klokken</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Mot klokken</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Feilsimulering</translation>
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
        <translation>Fast hastighet</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Nettverk</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pumpen blir nå fjernstyrt og kan starte automatisk.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Den aktive fjerninngangen blir: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Strøm (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Spenning (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Frekvens (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Fast hastighet</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Overstyring</translation>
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
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Drift</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Brems</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Venter på pumpens verdier</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Gjelder pumpe %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Lukk meldingene om det den brutte tilkoblingen avbrøt</translation>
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
        <translation>Ikke tatt i bruk: tilkoblingen ble brutt før pumpen svarte for %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Bruk</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Hastigheten må ligge innenfor min./maks.-verdiene</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Motorgrense - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Merknad</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adressen skal ha formen xxx.xxx.xxx.xxx, der «xxx» er et tall med 1–3 sifre</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>ukjent</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Pumpestatus</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Nullstill feil</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Feil nullstilt</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedlikehold</translation>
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
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Eksporten mislyktes: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Leser loggen fra pumpen</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Venter på pumpens serienummer</translation>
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
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Loggen slettes permanent fra pumpens minne.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Programvareressurser</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Programvareversjoner av både %1 og pumpens fastvare kan %2lastes ned her%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versjoner</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Pumpelogg</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Oppdater logg</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksporter logg</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Tøm logg</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Pumpekonfigurasjon</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Last inn</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Start pumpe på nytt</translation>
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
        <translation>Faktisk inngang (pinne %1) &lt;b&gt;%2 %3&lt;/b&gt; | Resulterende hastighet: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Hastighetsoppløsning:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Kontroller hastighetsområdet</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Kontroller antall sampler</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Hastigheten kan ikke være negativ og må ligge innenfor min./maks.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Inngangen må være minst %1 lavere enn den høye inngangen og høyere enn min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Inngangen må være minst %1 høyere enn den lave inngangen og lavere enn maks.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Hastighet (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Inngang (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Bruk faktisk verdi</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Lav</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Høy</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, for %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Inngangsfilter</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Antall sampler</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Område før filtrering:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Område etter filtrering:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Verdiene ble ikke lest: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Verdiene ble ikke lest: pumpen avviste</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Styreinngang ikke endret: pumpen avviste den</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Styreinngang ikke endret: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Feil nullstilt</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Feil ikke nullstilt: pumpen avviste</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Feil ikke nullstilt: forespørselen kunne ikke sendes</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Feil ikke nullstilt: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Brukt &amp; starter på nytt</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Ikke tatt i bruk: pumpens område er endret; siden viser det nå</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Ikke tatt i bruk: en omstart av pumpen pågår</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pumpe ikke startet på nytt: pumpen avviste</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pumpe ikke startet på nytt: forespørselen kunne ikke sendes</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Omstart av pumpen ikke bekreftet: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Logg ikke lest: pumpen avviste</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Logg ikke lest: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Loggen er ufullstendig: «Oppdater logg» leser den på nytt</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Logg ikke tømt: pumpen avviste</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Logg ikke tømt: forespørselen kunne ikke sendes</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Logg ikke tømt: ikke noe svar fra pumpen</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Ikke tatt i bruk: pumpen avviste %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Ikke tatt i bruk: pumpen har ikke rapportert %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Ikke tatt i bruk: forespørselen kunne ikke sendes for %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Ikke tatt i bruk: ikke noe svar fra pumpen for %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Pakkefiler (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Feil ved fastvareoppdatering</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Fastvare oppdatert</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Pumpens fastvare</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Bla gjennom og last opp en fastvarefil</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Bla gjennom</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Installer fastvare</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versjonene samsvarer ikke - funksjonaliteten kan bli påvirket.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Appinformasjon</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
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
        <translation>Delenummer</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Pumpetype</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Pumpeversjon</translation>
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
        <translation>Pumpehode</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Generell informasjon</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Hastighet</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Mot klokken</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Med klokken</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Retning</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Overstyring</translation>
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
        <translation>Nettverk</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Styring</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Forsyning</translation>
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
        <translation>Brems</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Brems/drift</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Deksel</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpent</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Lukket</translation>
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
        <translation>Fylling</translation>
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
        <translation>Min. %1 Maks. %2</translation>
    </message>
</context>
<context>
    <name>SessionFileDialog</name>
    <message>
        <source>Save settings</source>
        <translation>Lagre innstillinger</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Last inn innstillinger</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksporter logg</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Velg en fastvarepakke</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>«%1» finnes allerede. Vil du erstatte den?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Erstatt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Brukt</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Maksimal hastighet for dette pumpehodet er %1 RPM, alle høyere hastighetsinnstillinger blir senket.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Dette kan gjelde analoge hastighetsinnganger, innstillinger for fast hastighet og fyllingshastigheten.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsett</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Akselerasjon</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Akselerasjonen må ligge innenfor min./maks.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Retardasjon</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Retardasjonen må ligge innenfor min./maks.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Fyllingshastighet</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Fyllingshastigheten må ligge mellom 0,0 og %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>MAC-adresse</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adresse</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Nettmaske</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Gatewayadresse</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Pumpehode</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Ikke tatt i bruk</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Ikke sendt</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>KOBLER TIL</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>TILKOBLET</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Pumpens programvareversjon %1</translation>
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
        <translation>Venter på pumpens verdier</translation>
    </message>
</context>
</TS>
