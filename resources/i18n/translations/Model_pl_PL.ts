<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Przepięcie</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Zbyt niskie napięcie</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Przetężenie</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Oprogramowanie</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Zablokowanie</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Przegrzanie</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Sprzęt</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Nieznana</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik zbyt duży</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików wyłącznie do odczytu</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>Nie jest katalogiem</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>Jest katalogiem</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Za dużo otwartych plików</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Za dużo otwartych plików w systemie</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Plik istnieje</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>plik należy do innego użytkownika lub grupy i stałby się Twój</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Zapisz dokument</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Pliki dziennika (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Numer seryjny pompy&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Wersja oprogramowania pompy&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Wersja oprogramowania aplikacji&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>dziennik nie został odczytany w całości</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>to nie jest plik na tym komputerze</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>pompa nie zgłosiła swojego numeru seryjnego</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>plik zmienił się po wybraniu</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktowa pompa 4-rolkowa z odchylaną pokrywą, do 340 ml/min. Precyzyjna praca do średnich ciśnień</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktowa pompa 6-rolkowa z odchylaną pokrywą, do 180 ml/min. Precyzyjna praca do średnich ciśnień</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktowa pompa 6-rolkowa z odchylaną pokrywą, do 170 ml/min. Precyzyjna praca do średnich ciśnień</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 3-rolkowe z odchylaną pokrywą, do 2000 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 3-rolkowe z odchylaną pokrywą, do 1400 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 4-rolkowe z odchylaną pokrywą, do 1600 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 4-rolkowe z odchylaną pokrywą, do 1200 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Precyzyjna regulacja przepływu do dokładnych limitów ciśnienia powyżej 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 6-rolkowe z odchylaną pokrywą, do 580 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>Pompy 8-rolkowe z odchylaną pokrywą, do 300 ml/min. Niezawodna praca przy niskich ciśnieniach</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Wytrzymałe pompy jednokanałowe do dużych przepływów, do 2400 ml/min. Do węża ciągłego o grubości ścianki 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Wytrzymałe pompy jednokanałowe do dużych przepływów, do 3500 ml/min. Do węża ciągłego o grubości ścianki 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Wytrzymałe pompy jednokanałowe do dużych przepływów, do 3500 ml/min. Do elementów Cartrel do ciśnienia 2 bar</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Wytrzymałe pompy jednokanałowe do dużych przepływów, do 1500 ml/min. Do elementów Cartrel do ciśnienia 4 bar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Zakończono pomyślnie</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Zakończono pomyślnie. Trwa ponowne uruchamianie pompy...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Nie można otworzyć pliku</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Przekroczono czas oczekiwania na odpowiedź pompy</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Nie udało się zastosować wszystkich ustawień</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Nieprawidłowy format pliku</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Niezgodne ustawienia pompy</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Zajęte: trwa już inny zapis lub wczytywanie</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Utracono połączenie: nie ukończono</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Wartość poza zakresem: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>To nie jest zwykły plik</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Nie zapisano: plik zmienił się po wybraniu</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Nie zapisano: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Nie można otworzyć pliku: %1</translation>
    </message>
</context>
</TS>
