<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Cancellazione</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Cancellazione non riuscita</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmazione</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Programmazione non riuscita</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Verifica</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Verifica non riuscita</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Non riuscito</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Riuscito</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware non caricato o pompa non collegata</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Il pacchetto firmware selezionato non è valido.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Il pacchetto firmware selezionato non è un file normale.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Pacchetto firmware caricato
Versione build: %1
Data build: %2
Modelli:
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Pronto per l&apos;aggiornamento</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Aggiornamento in corso...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Tempo scaduto in attesa di risposta</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Disconnesso</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Aggiornamento non riuscito</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Riavvio in corso...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Il file firmware selezionato non contiene alcun firmware per questo modello di pompa.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Aggiornamento del firmware non completato: la connessione è stata persa prima che la pompa comunicasse alcun avanzamento. La pompa potrebbe richiedere di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Aggiornamento del firmware non completato: la connessione è stata persa durante la fase «%1» (%2%). La pompa potrebbe richiedere di nuovo l&apos;aggiornamento.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Impossibile aprire il pacchetto firmware selezionato.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware trasferito, ma la pompa non è stata riavviata: ha rifiutato il riavvio. Funziona con il firmware precedente fino al riavvio: «Riavvia pompa» avvia quello nuovo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware trasferito, ma la pompa non è stata riavviata: non è stato possibile inviare il riavvio. Funziona con il firmware precedente fino al riavvio: «Riavvia pompa» avvia quello nuovo.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware trasferito, ma il riavvio non è stato confermato: nessuna risposta dalla pompa. Funziona con il firmware precedente fino al riavvio: «Riavvia pompa» avvia quello nuovo.</translation>
    </message>
</context>
</TS>
