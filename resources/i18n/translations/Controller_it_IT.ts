<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Impostazioni non caricate: è in corso un riavvio della pompa.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Impostazioni caricate, ma la pompa non è stata riavviata: non è stato possibile inviare il riavvio. Avranno effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>La testata della pompa è stata cambiata, ma la pompa non è stata riavviata: non è stato possibile inviare il riavvio. La nuova testata avrà effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Impostazioni caricate, ma il riavvio non è stato confermato: la connessione è terminata prima che la pompa rispondesse. Avranno effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>La testata della pompa è stata cambiata, ma il riavvio non è stato confermato: la connessione è terminata prima che la pompa rispondesse. La nuova testata avrà effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Impostazioni caricate, ma la pompa non è stata riavviata: la connessione è terminata. Avranno effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Impostazioni caricate, ma il riavvio non è stato confermato: nessuna risposta dalla pompa. Avranno effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>La testata della pompa è stata cambiata, ma la pompa non è stata riavviata: la connessione è terminata. La nuova testata avrà effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>La testata della pompa è stata cambiata, ma il riavvio non è stato confermato: nessuna risposta dalla pompa. La nuova testata avrà effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Cambio della testata della pompa non confermato: la connessione è terminata prima che la pompa rispondesse. La pompa non è stata riavviata.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Riavvio della pompa non confermato: la connessione è terminata prima che la pompa rispondesse.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Impostazioni non caricate: la connessione è terminata prima che fosse inviata alcuna impostazione.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Caricamento delle impostazioni non completato: la connessione è terminata dopo l&apos;invio delle impostazioni, prima che la pompa rispondesse; potrebbe averne accettate alcune. La pompa non è stata riavviata.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Caricamento delle impostazioni non completato: la connessione è terminata dopo che la pompa aveva accettato alcune delle impostazioni. La pompa non è stata riavviata.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Impostazioni non salvate: la connessione è terminata prima che tutte le impostazioni fossero lette. Nessun file è stato scritto.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Impostazioni caricate, ma la pompa non è stata riavviata: ha rifiutato il riavvio. Avranno effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>La testata della pompa è stata cambiata, ma la pompa non è stata riavviata: ha rifiutato il riavvio. La nuova testata avrà effetto al riavvio della pompa.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware trasferito, ma il riavvio non è stato confermato: la connessione è terminata prima che la pompa rispondesse. La pompa funziona con il firmware precedente fino al riavvio.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Indietro</translation>
    </message>
</context>
</TS>
