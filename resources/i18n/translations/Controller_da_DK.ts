<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Fremad</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Bagud</translation>
    </message>
</context>
</TS>
