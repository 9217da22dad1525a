<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>FirmwareUpdateStageDescription</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Erasing</source>
        <translation>Effacement</translation>
    </message>
    <message>
        <source>Erase failed</source>
        <translation>Échec de l&apos;effacement</translation>
    </message>
    <message>
        <source>Programming</source>
        <translation>Programmation</translation>
    </message>
    <message>
        <source>Program failed</source>
        <translation>Échec de la programmation</translation>
    </message>
    <message>
        <source>Verifying</source>
        <translation>Vérification</translation>
    </message>
    <message>
        <source>Verify failed</source>
        <translation>Échec de la vérification</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>firmwareUpdate::FirmwareUpdateController</name>
    <message>
        <source>Firmware not loaded or not connected</source>
        <translation>Firmware non chargé ou pompe non connectée</translation>
    </message>
    <message>
        <source>The selected firmware bundle is invalid.</source>
        <translation>Le paquet de firmware sélectionné n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The selected firmware bundle is not a regular file.</source>
        <translation>Le paquet de firmware sélectionné n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Firmware bundle loaded
Build version: %1
Build time: %2
Models:
</source>
        <translation>Paquet de firmware chargé
Version de build : %1
Date de build : %2
Modèles :
</translation>
    </message>
    <message>
        <source>Ready to update</source>
        <translation>Prêt pour la mise à jour</translation>
    </message>
    <message>
        <source>Updating...</source>
        <translation>Mise à jour...</translation>
    </message>
    <message>
        <source>Timed out waiting for response</source>
        <translation>Délai d&apos;attente de la réponse dépassé</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Déconnecté</translation>
    </message>
    <message>
        <source>Update failed</source>
        <translation>Échec de la mise à jour</translation>
    </message>
    <message>
        <source>Rebooting...</source>
        <translation>Redémarrage...</translation>
    </message>
    <message>
        <source>The selected firmware file does not contain any firmware for this pump model.</source>
        <translation>Le fichier de firmware sélectionné ne contient aucun firmware pour ce modèle de pompe.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost before the pump reported any progress. The pump may need the update again.</source>
        <translation>Mise à jour du firmware non terminée : la connexion a été perdue avant que la pompe ne signale une progression. La pompe devra peut-être être mise à jour à nouveau.</translation>
    </message>
    <message>
        <source>Firmware update not completed: the connection was lost at %1 (%2%). The pump may need the update again.</source>
        <extracomment>%1: the stage the pump reported last, as the progress line names it (e.g. Programming), set in quotation marks as a name; %2: its progress in percent</extracomment>
        <translation>Mise à jour du firmware non terminée : la connexion a été perdue à l&apos;étape «&#xa0;%1&#xa0;» (%2 %). La pompe devra peut-être être mise à jour à nouveau.</translation>
    </message>
    <message>
        <source>The selected firmware bundle could not be opened.</source>
        <translation>Impossible d&apos;ouvrir le paquet de firmware sélectionné.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: it refused the restart. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transféré, mais la pompe n&apos;a pas redémarré : elle a refusé le redémarrage. Elle fonctionne avec l&apos;ancien firmware jusqu&apos;à son redémarrage : « Redémarrer la pompe » lance le nouveau.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the pump was not restarted: the restart could not be sent. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transféré, mais la pompe n&apos;a pas redémarré : le redémarrage n&apos;a pas pu être envoyé. Elle fonctionne avec l&apos;ancien firmware jusqu&apos;à son redémarrage : « Redémarrer la pompe » lance le nouveau.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: no answer from the pump. It runs its old firmware until it restarts: Reset pump starts the new one.</source>
        <translation>Firmware transféré, mais le redémarrage n&apos;a pas été confirmé : aucune réponse de la pompe. Elle fonctionne avec l&apos;ancien firmware jusqu&apos;à son redémarrage : « Redémarrer la pompe » lance le nouveau.</translation>
    </message>
</context>
</TS>
