<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>PumpFaultsModel</name>
    <message>
        <source>Overvoltage</source>
        <translation>Přepětí</translation>
    </message>
    <message>
        <source>Undervoltage</source>
        <translation>Podpětí</translation>
    </message>
    <message>
        <source>Overcurrent</source>
        <translation>Nadproud</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Stall</source>
        <translation>Zablokování</translation>
    </message>
    <message>
        <source>Over temperature</source>
        <translation>Přehřátí</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Hardware</translation>
    </message>
    <message>
        <source>Unknown</source>
        <extracomment>A fault of a kind this application does not know: agrees with the word for a fault.</extracomment>
        <translation>Neznámá</translation>
    </message>
</context>
<context>
    <name>files::FileError</name>
    <message>
        <source>No space left on device</source>
        <translation>Na zařízení není volné místo</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Překročena disková kvóta</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Soubor je příliš velký</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Operace zamítnuta</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operace není povolena</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Systém souborů je pouze pro čtení</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Chyba vstupu/výstupu</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Adresář nebo soubor neexistuje</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>není adresářem</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>je adresářem</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Překročen limit počtu otevřených souborů</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>V celém systému je příliš mnoho otevřených souborů</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Příliš dlouhé jméno souboru</translation>
    </message>
    <message>
        <source>File exists</source>
        <translation>Soubor již existuje</translation>
    </message>
    <message>
        <source>the file belongs to another user or group, and would become yours</source>
        <extracomment>Shown after &quot;Not saved: &quot; or &quot;Export failed: &quot;</extracomment>
        <translation>soubor patří jinému uživateli nebo skupině a stal by se vaším</translation>
    </message>
</context>
<context>
    <name>models::log::PumpLogModel</name>
    <message>
        <source>Save Document</source>
        <translation>Uložit dokument</translation>
    </message>
    <message>
        <source>Log files (*.log)</source>
        <translation>Soubory protokolu (*.log)</translation>
    </message>
    <message>
        <source>&quot;Pump serial number&quot;,</source>
        <translation>&quot;Sériové číslo čerpadla&quot;,</translation>
    </message>
    <message>
        <source>&quot;Pump software version&quot;,</source>
        <translation>&quot;Verze softwaru čerpadla&quot;,</translation>
    </message>
    <message>
        <source>&quot;App software version&quot;,</source>
        <translation>&quot;Verze softwaru aplikace&quot;,</translation>
    </message>
    <message>
        <source>the log read is incomplete</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>protokol nebyl načten celý</translation>
    </message>
    <message>
        <source>not a file on this computer</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>nejde o soubor v tomto počítači</translation>
    </message>
    <message>
        <source>the pump has not reported its serial number</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>čerpadlo nehlásilo své sériové číslo</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>není běžný soubor</translation>
    </message>
    <message>
        <source>the file changed after it was chosen</source>
        <extracomment>Shown after &quot;Export failed: &quot;</extracomment>
        <translation>soubor se po výběru změnil</translation>
    </message>
</context>
<context>
    <name>models::pumpHeads::PumpHeadsModel</name>
    <message>
        <source>4-roller, compact, flip-top pump up to 340 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktní 4válečkové čerpadlo s odklápěcím víkem, až 340 ml/min. Přesný výkon do středních tlaků</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 180 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktní 6válečkové čerpadlo s odklápěcím víkem, až 180 ml/min. Přesný výkon do středních tlaků</translation>
    </message>
    <message>
        <source>6-roller compact, flip-top pump up to 170 ml/min. Accurate performance to medium pressures</source>
        <translation>Kompaktní 6válečkové čerpadlo s odklápěcím víkem, až 170 ml/min. Přesný výkon do středních tlaků</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 2,000 ml/min. Reliable performance to low pressures</source>
        <translation>3válečková čerpadla s odklápěcím víkem, až 2&#xa0;000 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>3-roller flip-top pumps up to 1,400 ml/min. Reliable performance to low pressures</source>
        <translation>3válečková čerpadla s odklápěcím víkem, až 1&#xa0;400 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,600 ml/min. Reliable performance to low pressures</source>
        <translation>4válečková čerpadla s odklápěcím víkem, až 1&#xa0;600 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>4-roller flip-top pumps up to 1,200 ml/min. Reliable performance to low pressures</source>
        <translation>4válečková čerpadla s odklápěcím víkem, až 1&#xa0;200 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>Accurate flow control to precise pressure limits exceeding 6 bar</source>
        <translation>Přesné řízení průtoku až po přesné tlakové limity nad 6 bar</translation>
    </message>
    <message>
        <source>6-roller flip-top pumps up to 580 ml/min. Reliable performance to low pressures</source>
        <translation>6válečková čerpadla s odklápěcím víkem, až 580 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>8-roller flip-top pumps up to 300 ml/min. Reliable performance to low pressures</source>
        <translation>8válečková čerpadla s odklápěcím víkem, až 300 ml/min. Spolehlivý výkon při nízkých tlacích</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 2,400 ml/min. For 1.6mm wall thickness continuous tubing</source>
        <translation>Odolná jednokanálová čerpadla pro vysoké průtoky až 2&#xa0;400 ml/min. Pro průběžnou hadičku s tloušťkou stěny 1,6 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For 2.4mm wall thickness continuous tubing</source>
        <translation>Odolná jednokanálová čerpadla pro vysoké průtoky až 3&#xa0;500 ml/min. Pro průběžnou hadičku s tloušťkou stěny 2,4 mm</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 3,500 ml/min. For Cartrel elements to 2 bar pressure</source>
        <translation>Odolná jednokanálová čerpadla pro vysoké průtoky až 3&#xa0;500 ml/min. Pro prvky Cartrel do tlaku 2 bar</translation>
    </message>
    <message>
        <source>Durable, single channel pumps for high flows to 1,500 ml/min. For Cartrel elements to 4 bar pressure</source>
        <translation>Odolná jednokanálová čerpadla pro vysoké průtoky až 1&#xa0;500 ml/min. Pro prvky Cartrel do tlaku 4 bar</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
</context>
<context>
    <name>pumpSettings::PumpSettingsResult</name>
    <message>
        <source>Success</source>
        <translation>Úspěšně dokončeno</translation>
    </message>
    <message>
        <source>Success. Rebooting pump...</source>
        <translation>Úspěšně dokončeno. Čerpadlo se restartuje...</translation>
    </message>
    <message>
        <source>Could not open file</source>
        <translation>Soubor nelze otevřít</translation>
    </message>
    <message>
        <source>Pump response timeout</source>
        <translation>Vypršel časový limit odpovědi čerpadla</translation>
    </message>
    <message>
        <source>Could not apply all settings</source>
        <translation>Nepodařilo se použít všechna nastavení</translation>
    </message>
    <message>
        <source>Invalid file format</source>
        <translation>Neplatný formát souboru</translation>
    </message>
    <message>
        <source>Incompatible pump settings</source>
        <translation>Nekompatibilní nastavení čerpadla</translation>
    </message>
    <message>
        <source>Busy: another save or load is running</source>
        <translation>Zaneprázdněno: probíhá jiné ukládání nebo načítání</translation>
    </message>
    <message>
        <source>Connection lost: not completed</source>
        <translation>Připojení ztraceno: nedokončeno</translation>
    </message>
    <message>
        <source>Value out of range: %1</source>
        <extracomment>%1 is the value&apos;s name in the settings file, e.g. oemPump.primeSpeed</extracomment>
        <translation>Hodnota mimo rozsah: %1</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Není běžný soubor</translation>
    </message>
    <message>
        <source>Not saved: the file changed after it was chosen</source>
        <translation>Neuloženo: soubor se po výběru změnil</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it (e.g. &quot;No space left on device&quot;)</extracomment>
        <translation>Neuloženo: %1</translation>
    </message>
    <message>
        <source>Could not open file: %1</source>
        <extracomment>%1: why, as the system says it (e.g. &quot;Permission denied&quot;)</extracomment>
        <translation>Soubor nelze otevřít: %1</translation>
    </message>
</context>
</TS>
