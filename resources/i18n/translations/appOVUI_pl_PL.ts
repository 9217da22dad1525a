<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Wyświetl licencję%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produkt</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Numer katalogowy</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Wykorzystane oprogramowanie</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Umowa licencyjna użytkownika końcowego</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>przełącznik przejęcia</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Praca/hamulec</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>kierunek</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>maksymalna prędkość</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>prędkość</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Ustaw prędkość</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Ustaw kierunek</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Symulacja usterek</translation>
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
        <translation>Stała prędkość</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Sieć</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>Pompa przejdzie teraz pod sterowanie zdalne i może uruchomić się automatycznie.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>Aktywnym wejściem zdalnym będzie: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Prąd (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Napięcie (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Częstotl. (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Stała prędkość</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Przejęcie</translation>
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
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Hamulec</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Oczekiwanie na wartości z pompy</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Dotyczy pompy %1:</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Zamknij komunikaty o tym, co przerwała utrata połączenia</translation>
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
        <translation>Nie zastosowano, utracono połączenie, zanim pompa odpowiedziała dla: %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>Prędkość musi mieścić się w zakresie min./maks.</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Limit silnika - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Wskazówka</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>Adres powinien mieć postać xxx.xxx.xxx.xxx, gdzie „xxx” to liczba 1–3-cyfrowa</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>nieznane</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>Stan pompy</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Kasuj usterki</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Usterki skasowane</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Konserwacja</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Pliki dziennika (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Eksport nie powiódł się: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Odczytywanie dziennika z pompy</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>Oczekiwanie na numer seryjny pompy</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Pliki JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Dziennik zostanie trwale usunięty z pamięci pompy.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Zasoby oprogramowania</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Wersje oprogramowania %1 oraz firmware pompy można %2pobrać tutaj%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Wersje</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Dziennik pompy</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Odśwież dziennik</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Wyczyść dziennik</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Konfiguracja pompy</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Wczytaj</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Uruchom ponownie pompę</translation>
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
        <translation>Bieżące wejście (pin %1) &lt;b&gt;%2 %3&lt;/b&gt; | Prędkość wynikowa: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Rozdzielczość prędkości:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Sprawdź zakres prędkości</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Sprawdź liczbę próbek</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>Prędkość nie może być ujemna i musi mieścić się w zakresie min./maks.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>Wejście musi być o %1 niższe od górnego wejścia i wyższe od min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>Wejście musi być o %1 wyższe od dolnego wejścia i niższe od maks.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Prędkość (%1):</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Wejście (%1):</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Użyj bieżącej wartości</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Dolna wartość</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Górna wartość</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, dla %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Filtr wejścia</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Liczba próbek</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Zakres przed filtracją:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Zakres po filtracji:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Nie odczytano wartości: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Nie odczytano wartości: pompa odrzuciła</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Nie zmieniono wejścia sterującego: pompa je odrzuciła</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Nie zmieniono wejścia sterującego: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Usterki skasowane</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Nie skasowano usterek: pompa odrzuciła</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Nie skasowano usterek: nie można wysłać żądania</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Nie skasowano usterek: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Zastosowano, trwa restart</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Nie zastosowano: zakres pompy się zmienił; strona pokazuje go teraz</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Nie zastosowano: trwa ponowne uruchamianie pompy</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Nie uruchomiono ponownie pompy: pompa odrzuciła</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Nie uruchomiono ponownie pompy: nie można wysłać żądania</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Nie potwierdzono ponownego uruchomienia pompy: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Nie odczytano dziennika: pompa odrzuciła</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Nie odczytano dziennika: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Dziennik niepełny: „Odśwież dziennik” odczyta go ponownie</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Nie wyczyszczono dziennika: pompa odrzuciła</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Nie wyczyszczono dziennika: nie można wysłać żądania</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Nie wyczyszczono dziennika: brak odpowiedzi pompy</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Nie zastosowano, pompa odrzuciła: %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Nie zastosowano, pompa nie zgłosiła: %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Nie zastosowano, nie można wysłać żądania dla: %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Nie zastosowano, brak odpowiedzi pompy dla: %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Pliki pakietów (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Błąd aktualizacji firmware</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware zaktualizowany</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware pompy</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Wybierz i prześlij plik firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Wgraj firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Niezgodność wersji – niektóre funkcje mogą działać nieprawidłowo.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Informacje o aplikacji</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompa</translation>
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
        <translation>Numer katalogowy</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Typ pompy</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Wersja pompy</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numer seryjny</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Głowica pompy</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informacje ogólne</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Prędkość</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>W lewo</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>W prawo</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Kierunek</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Przejęcie</translation>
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
        <translation>Sieć</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Sterowanie</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Zasilanie</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Moc</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Praca</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Hamulec</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Hamulec/praca</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Osłona</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwarta</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Zamknięta</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Temperatura</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Zalewanie</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Wył.</translation>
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
        <translation>Zapisz ustawienia</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Wczytaj ustawienia</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Eksportuj dziennik</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Wybierz pakiet oprogramowania sprzętowego</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>„%1” już istnieje. Zastąpić?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Zastąp</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Zastosowano</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>Maksymalna prędkość tej głowicy pompy wynosi %1 RPM; wszystkie wyższe nastawy prędkości zostaną zmniejszone.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Może to dotyczyć analogowych wejść prędkości, nastaw stałej prędkości i prędkości zalewania.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Przyspieszanie</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>Przyspieszanie musi mieścić się w zakresie min./maks.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Zwalnianie</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>Zwalnianie musi mieścić się w zakresie min./maks.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Prędkość zalewania</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>Prędkość zalewania musi wynosić od 0,0 do %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adres MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adres IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Maska podsieci</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Adres bramy</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Głowica pompy</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Nie zastosowano</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Nie wysłano</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>ŁĄCZENIE</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>POŁĄCZONO</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Wersja oprogramowania pompy %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Wł.</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>Oczekiwanie na wartości z pompy</translation>
    </message>
</context>
</TS>
