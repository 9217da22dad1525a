<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutAppOverlay</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>%1View licence%2</source>
        <translation>%1Afficher la licence%2</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Product</source>
        <translation>Produit</translation>
    </message>
    <message>
        <source>Part Number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Serial Number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Software attributions</source>
        <translation>Logiciels utilisés</translation>
    </message>
    <message>
        <source>End user licence agreement</source>
        <translation>Contrat de licence utilisateur final</translation>
    </message>
</context>
<context>
    <name>AppOverride</name>
    <message>
        <source>the override switch</source>
        <translation>le commutateur de forçage</translation>
    </message>
    <message>
        <source>Run/Brake</source>
        <translation>Marche/Frein</translation>
    </message>
    <message>
        <source>the direction</source>
        <translation>le sens</translation>
    </message>
    <message>
        <source>its maximum speed</source>
        <translation>sa vitesse maximale</translation>
    </message>
    <message>
        <source>the speed</source>
        <translation>la vitesse</translation>
    </message>
</context>
<context>
    <name>AppOverrideForm.ui</name>
    <message>
        <source>Set Speed</source>
        <translation>Régler la vitesse</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Set Direction</source>
        <translation>Régler le sens de rotation</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Sens horaire</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Sens antihoraire</translation>
    </message>
    <message>
        <source>Test Faults</source>
        <extracomment>Title of the panel that simulates faults on the pump: fault simulation, not faults of a test.</extracomment>
        <translation>Simulation de défauts</translation>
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
        <translation>Vitesse fixe</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Réseau</translation>
    </message>
</context>
<context>
    <name>ControlTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The pump will now be under remote control and may run automatically.</source>
        <translation>La pompe va passer en commande à distance et peut démarrer automatiquement.</translation>
    </message>
    <message>
        <source>The active remote input will be: %1</source>
        <translation>L&apos;entrée de commande à distance active sera&#xa0;: %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Current (mA)</source>
        <translation>Courant (mA)</translation>
    </message>
    <message>
        <source>Voltage (V)</source>
        <translation>Tension (V)</translation>
    </message>
    <message>
        <source>Frequency (Hz)</source>
        <translation>Fréquence (Hz)</translation>
    </message>
    <message>
        <source>Fixed speed</source>
        <translation>Vitesse fixe</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>The application takes the pump&apos;s speed and direction over from the other control inputs. A tab: about 14 characters fit at 960 x 540.</extracomment>
        <translation>Forçage app</translation>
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
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Frein</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>En attente des valeurs de la pompe</translation>
    </message>
</context>
<context>
    <name>CutShortReports</name>
    <message>
        <source>About pump %1:</source>
        <extracomment>Above what a lost connection cut short, shown while another pump is connected. %1: the serial number of the pump it is about</extracomment>
        <translation>Concerne la pompe %1 :</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Close the messages about what the lost connection cut short</source>
        <translation>Fermer les messages sur ce que la perte de connexion a interrompu</translation>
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
        <translation>Non appliqué&#xa0;: la connexion a été perdue avant que la pompe ne réponde pour %1</translation>
    </message>
</context>
<context>
    <name>EditButtonGroupForm.ui</name>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>FixedSpeedForm.ui</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Speed must be within min/max values</source>
        <translation>La vitesse doit être comprise entre les valeurs min. et max.</translation>
    </message>
</context>
<context>
    <name>InputChartLabels</name>
    <message>
        <source>Motor limit - %1</source>
        <translation>Limite moteur - %1</translation>
    </message>
</context>
<context>
    <name>InstructionNote</name>
    <message>
        <source>Instruction note</source>
        <translation>Remarque</translation>
    </message>
</context>
<context>
    <name>IpTextBox</name>
    <message>
        <source>Address should be in the form xxx.xxx.xxx.xxx where &apos;xxx&apos; can be a 1-3 digit number</source>
        <translation>L&apos;adresse doit être de la forme xxx.xxx.xxx.xxx, où «&#xa0;xxx&#xa0;» est un nombre de 1 à 3 chiffres</translation>
    </message>
</context>
<context>
    <name>Known</name>
    <message>
        <source>not known</source>
        <extracomment>Said by a screen reader in place of the dash a screen shows for a value the pump has not reported</extracomment>
        <translation>inconnu</translation>
    </message>
</context>
<context>
    <name>MainScreen.ui</name>
    <message>
        <source>Pump status</source>
        <translation>État de la pompe</translation>
    </message>
    <message>
        <source>Clear Faults</source>
        <translation>Effacer les défauts</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Défauts effacés</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Maintenance</translation>
    </message>
</context>
<context>
    <name>MaintenanceTab</name>
    <message>
        <source>Log files (*.log)</source>
        <translation>Fichiers journaux (*.log)</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <extracomment>%1: why the file could not be written, as the system says it</extracomment>
        <translation>Échec de l&apos;exportation&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reading the log from the pump</source>
        <translation>Lecture du journal de la pompe</translation>
    </message>
    <message>
        <source>Waiting for the pump&apos;s serial number</source>
        <translation>En attente du numéro de série de la pompe</translation>
    </message>
</context>
<context>
    <name>MaintenanceTabForm.ui</name>
    <message>
        <source>JSON files (*.json)</source>
        <translation>Fichiers JSON (*.json)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The log will be permanently deleted from the pump memory.</source>
        <translation>Le journal sera définitivement supprimé de la mémoire de la pompe.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Software resources</source>
        <translation>Ressources logicielles</translation>
    </message>
    <message>
        <source>Software versions of both the %1 and pump firmware are available to %2download here%3.</source>
        <translation>Les versions logicielles de %1 et du firmware de la pompe sont disponibles %2en téléchargement ici%3.</translation>
    </message>
    <message>
        <source>Versions</source>
        <translation>Versions</translation>
    </message>
    <message>
        <source>Pump log</source>
        <translation>Journal de la pompe</translation>
    </message>
    <message>
        <source>Refresh log</source>
        <translation>Actualiser le journal</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Clear log</source>
        <translation>Effacer le journal</translation>
    </message>
    <message>
        <source>Pump configuration</source>
        <translation>Configuration de la pompe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Reset pump</source>
        <extracomment>Button that restarts the pump, as after a power cycle: not a reset to factory settings.</extracomment>
        <translation>Redémarrer la pompe</translation>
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
        <translation>Entrée réelle (broche %1) &lt;b&gt;%2 %3&lt;/b&gt; | Vitesse résultante&#xa0;: &lt;b&gt;%4 %5&lt;/b&gt;</translation>
    </message>
    <message>
        <source>&lt;b&gt;Speed resolution:&lt;/b&gt; %1 %2</source>
        <translation>&lt;b&gt;Résolution de vitesse&#xa0;:&lt;/b&gt; %1 %2</translation>
    </message>
    <message>
        <source>Check the speed range</source>
        <translation>Vérifiez la plage de vitesse</translation>
    </message>
    <message>
        <source>Check the number of samples</source>
        <translation>Vérifiez le nombre d&apos;échantillons</translation>
    </message>
</context>
<context>
    <name>OVChartAnalogueInputs</name>
    <message>
        <source>Speed can&apos;t be negative and must be within min/max</source>
        <translation>La vitesse ne peut pas être négative et doit être comprise entre min. et max.</translation>
    </message>
    <message>
        <source>Input must be %1 less than high input and greater than min</source>
        <translation>L&apos;entrée doit être inférieure d&apos;au moins %1 à l&apos;entrée haute et supérieure au min.</translation>
    </message>
    <message>
        <source>Input must be %1 greater than low input and less than max</source>
        <translation>L&apos;entrée doit être supérieure d&apos;au moins %1 à l&apos;entrée basse et inférieure au max.</translation>
    </message>
    <message>
        <source>Speed (%1):</source>
        <translation>Vitesse (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Input (%1):</source>
        <translation>Entrée (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Use actual</source>
        <extracomment>Button that copies the measured input value into the box beside it: a verb with its object.</extracomment>
        <translation>Utiliser la valeur réelle</translation>
    </message>
    <message>
        <source>Low</source>
        <extracomment>Accessible name of the box that sets the lower end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Valeur basse</translation>
    </message>
    <message>
        <source>High</source>
        <extracomment>Accessible name of the box that sets the upper end of a range, read after its column&apos;s heading (&quot;Speed (%1):&quot; or &quot;Input (%1):&quot;): it must agree with both headings.</extracomment>
        <translation>Valeur haute</translation>
    </message>
    <message>
        <source>%1, for %2</source>
        <extracomment>Read by a screen reader: %1 is a button&apos;s label (&quot;Use actual&quot;), %2 the box it fills (&quot;Input (mA): Low&quot;)</extracomment>
        <translation>%1, pour %2</translation>
    </message>
</context>
<context>
    <name>OVChartFilterInput</name>
    <message>
        <source>Input filter</source>
        <translation>Filtre d&apos;entrée</translation>
    </message>
    <message>
        <source>Number of samples</source>
        <translation>Nombre d&apos;échantillons</translation>
    </message>
    <message>
        <source>Pre filtering range:</source>
        <translation>Plage avant filtrage&#xa0;:</translation>
    </message>
    <message>
        <source>Post filtering range:</source>
        <translation>Plage après filtrage&#xa0;:</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Values not read: no answer from the pump</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump did not answer, so the page stays in view mode</extracomment>
        <translation>Valeurs non lues&#xa0;: pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Values not read: the pump refused</source>
        <extracomment>A page read the pump&apos;s values (again) before Edit; the pump refused, so the page stays in view mode</extracomment>
        <translation>Valeurs non lues&#xa0;: la pompe a refusé</translation>
    </message>
    <message>
        <source>Control input not changed: the pump refused it</source>
        <translation>Entrée de commande non modifiée : la pompe l&apos;a refusée</translation>
    </message>
    <message>
        <source>Control input not changed: no answer from the pump</source>
        <translation>Entrée de commande non modifiée : pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Faults Cleared</source>
        <translation>Défauts effacés</translation>
    </message>
    <message>
        <source>Faults not cleared: the pump refused</source>
        <translation>Défauts non effacés : la pompe a refusé</translation>
    </message>
    <message>
        <source>Faults not cleared: the request could not be sent</source>
        <translation>Défauts non effacés : la demande n&apos;a pas pu être envoyée</translation>
    </message>
    <message>
        <source>Faults not cleared: no answer from the pump</source>
        <translation>Défauts non effacés : pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Applied &amp; Restarting</source>
        <translation>Appliqué &amp; redémarrage</translation>
    </message>
    <message>
        <source>Not applied: the pump&apos;s range changed; the page shows it now</source>
        <extracomment>Apply read the pump&apos;s range again before sending: the pump had changed it meanwhile, so that with the numbers typed the range would break the page&apos;s limits; nothing was sent, and the page now shows the pump&apos;s range</extracomment>
        <translation>Non appliqué&#xa0;: la plage de la pompe a changé&#xa0;; la page l&apos;affiche maintenant</translation>
    </message>
    <message>
        <source>Not applied: a restart of the pump is under way</source>
        <extracomment>A Set that restarts the pump (a new pump head) was not sent: the pump is restarting for another request</extracomment>
        <translation>Non appliqué&#xa0;: un redémarrage de la pompe est en cours</translation>
    </message>
    <message>
        <source>Pump not reset: the pump refused</source>
        <translation>Pompe non redémarrée : la pompe a refusé</translation>
    </message>
    <message>
        <source>Pump not reset: the request could not be sent</source>
        <translation>Pompe non redémarrée : la demande n&apos;a pas pu être envoyée</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: no answer from the pump</source>
        <translation>Redémarrage de la pompe non confirmé : pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
    <message>
        <source>Log not read: the pump refused</source>
        <translation>Journal non lu : la pompe a refusé</translation>
    </message>
    <message>
        <source>Log not read: no answer from the pump</source>
        <translation>Journal non lu : pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Log incomplete: Refresh log reads it again</source>
        <translation>Journal incomplet&#xa0;: «&#xa0;Actualiser le journal&#xa0;» le relit</translation>
    </message>
    <message>
        <source>Log not cleared: the pump refused</source>
        <translation>Journal non effacé : la pompe a refusé</translation>
    </message>
    <message>
        <source>Log not cleared: the request could not be sent</source>
        <translation>Journal non effacé : la demande n&apos;a pas pu être envoyée</translation>
    </message>
    <message>
        <source>Log not cleared: no answer from the pump</source>
        <translation>Journal non effacé : pas de réponse de la pompe</translation>
    </message>
    <message>
        <source>Not applied: the pump refused %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump refused, as shown, joined by the list separator</extracomment>
        <translation>Non appliqué&#xa0;: la pompe a refusé %1</translation>
    </message>
    <message>
        <source>Not applied: the pump has not reported %1</source>
        <extracomment>%1: the labels of the boxes whose values were not sent because the pump has not yet reported a value they need, joined by the list separator</extracomment>
        <translation>Non appliqué&#xa0;: la pompe n&apos;a pas signalé %1</translation>
    </message>
    <message>
        <source>Not applied: the request could not be sent for %1</source>
        <extracomment>%1: the labels of the boxes whose values could not be sent, joined by the list separator</extracomment>
        <translation>Non appliqué&#xa0;: la demande n&apos;a pas pu être envoyée pour %1</translation>
    </message>
    <message>
        <source>Not applied: no answer from the pump for %1</source>
        <extracomment>%1: the labels of the boxes whose values the pump never answered, joined by the list separator</extracomment>
        <translation>Non appliqué&#xa0;: pas de réponse de la pompe pour %1</translation>
    </message>
</context>
<context>
    <name>PumpFirmwareUpgrade</name>
    <message>
        <source>Bundle files (*.bundle)</source>
        <translation>Fichiers de paquet (*.bundle)</translation>
    </message>
    <message>
        <source>Firmware update error</source>
        <translation>Erreur de mise à jour du firmware</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Firmware Updated</source>
        <translation>Firmware mis à jour</translation>
    </message>
    <message>
        <source>V%1</source>
        <translation>V%1</translation>
    </message>
    <message>
        <source>Pump firmware</source>
        <translation>Firmware de la pompe</translation>
    </message>
    <message>
        <source>Browse and upload firmware file</source>
        <translation>Parcourir et charger un fichier firmware</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Apply firmware</source>
        <translation>Installer le firmware</translation>
    </message>
    <message>
        <source>Version mismatch - functionality may be affected.</source>
        <translation>Versions incompatibles - le fonctionnement peut être affecté.</translation>
    </message>
</context>
<context>
    <name>PumpInformationOverlay</name>
    <message>
        <source>App Information</source>
        <translation>Informations sur l&apos;application</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pompe</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>MDL-0000-00</source>
        <translation>MDL-0000-00</translation>
    </message>
    <message>
        <source>Part number</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Pump type</source>
        <translation>Type de pompe</translation>
    </message>
    <message>
        <source>Pump version</source>
        <translation>Version de la pompe</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Moteur</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Tête de pompe</translation>
    </message>
    <message>
        <source>General Information</source>
        <translation>Informations générales</translation>
    </message>
</context>
<context>
    <name>PumpStatus</name>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>%1 RPM</source>
        <translation>%1 RPM</translation>
    </message>
    <message>
        <source>Counter-clockwise</source>
        <translation>Antihoraire</translation>
    </message>
    <message>
        <source>Clockwise</source>
        <translation>Horaire</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>App override</source>
        <extracomment>Control input: the application has taken the pump&apos;s speed and direction over from the other control inputs. Beside &quot;Control&quot; in the narrow status panel: keep it short.</extracomment>
        <translation>Forçage</translation>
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
        <translation>Réseau</translation>
    </message>
    <message>
        <source>Control</source>
        <translation>Commande</translation>
    </message>
    <message>
        <source>Supply</source>
        <translation>Alimentation</translation>
    </message>
    <message>
        <source>%1V</source>
        <translation>%1V</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Puissance</translation>
    </message>
    <message>
        <source>%1W</source>
        <translation>%1W</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Marche</translation>
    </message>
    <message>
        <source>Brake</source>
        <translation>Frein</translation>
    </message>
    <message>
        <source>Brake/run</source>
        <translation>Frein/marche</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>Capot</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvert</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Fermé</translation>
    </message>
    <message>
        <source>Temperature</source>
        <translation>Température</translation>
    </message>
    <message>
        <source>%1°C</source>
        <translation>%1°C</translation>
    </message>
    <message>
        <source>Prime</source>
        <translation>Amorçage</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>motor</comment>
        <extracomment>State of the motor (not energised), shown beside &quot;Brake/run&quot;: agrees with the word for the motor.</extracomment>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (on), shown beside &quot;Prime&quot;: agrees with the word for priming.</extracomment>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <comment>prime input</comment>
        <extracomment>State of the prime input (off), shown beside &quot;Prime&quot;.</extracomment>
        <translation>Inactif</translation>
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
        <translation>Enregistrer les paramètres</translation>
    </message>
    <message>
        <source>Load settings</source>
        <translation>Charger les paramètres</translation>
    </message>
    <message>
        <source>Export log</source>
        <translation>Exporter le journal</translation>
    </message>
    <message>
        <source>Choose a firmware bundle</source>
        <translation>Choisir un paquet de micrologiciel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; already exists. Replace it?</source>
        <extracomment>%1: the name of the file the save would replace</extracomment>
        <translation>« %1 » existe déjà. Le remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>SetupTab</name>
    <message>
        <source>Applied</source>
        <translation>Appliqué</translation>
    </message>
</context>
<context>
    <name>SetupTabForm.ui</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>The maximum speed of this pump head is %1 RPM, all speed settings greater than this will be reduced.</source>
        <translation>La vitesse maximale de cette tête de pompe est de %1 RPM, tous les réglages de vitesse supérieurs seront réduits.</translation>
    </message>
    <message>
        <source>This may include analogue speed inputs, fixed speed settings and the prime speed.</source>
        <translation>Cela peut concerner les entrées de vitesse analogiques, les réglages de vitesse fixe et la vitesse d&apos;amorçage.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Acceleration</source>
        <translation>Accélération</translation>
    </message>
    <message>
        <source>RPM/s</source>
        <translation>RPM/s</translation>
    </message>
    <message>
        <source>Acceleration must be within min/max</source>
        <translation>L&apos;accélération doit être comprise entre min. et max.</translation>
    </message>
    <message>
        <source>Deceleration</source>
        <translation>Décélération</translation>
    </message>
    <message>
        <source>Deceleration must be within min/max</source>
        <translation>La décélération doit être comprise entre min. et max.</translation>
    </message>
    <message>
        <source>Prime speed</source>
        <translation>Vitesse d&apos;amorçage</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>RPM</translation>
    </message>
    <message>
        <source>Prime speed must be between 0.0 and %1</source>
        <translation>La vitesse d&apos;amorçage doit être comprise entre 0,0 et %1</translation>
    </message>
    <message>
        <source>DHCP</source>
        <translation>DHCP</translation>
    </message>
    <message>
        <source>MAC address</source>
        <translation>Adresse MAC</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Subnet mask</source>
        <translation>Masque de sous-réseau</translation>
    </message>
    <message>
        <source>Gateway address</source>
        <translation>Adresse de la passerelle</translation>
    </message>
    <message>
        <source>Pump head</source>
        <translation>Tête de pompe</translation>
    </message>
</context>
<context>
    <name>SliderCombo</name>
    <message>
        <source>Not applied</source>
        <extracomment>Beside a value box: the pump did not take the value sent and kept the one shown.</extracomment>
        <translation>Non appliqué</translation>
    </message>
</context>
<context>
    <name>SliderComboUI</name>
    <message>
        <source>Not sent</source>
        <extracomment>Beside a value box whose typed text is no value it can send (the pump keeps its value).</extracomment>
        <translation>Non envoyé</translation>
    </message>
</context>
<context>
    <name>StartUp</name>
    <message>
        <source>CONNECTING</source>
        <translation>CONNEXION</translation>
    </message>
    <message>
        <source>CONNECTED</source>
        <translation>CONNECTÉ</translation>
    </message>
    <message>
        <source>Pump software version %1</source>
        <translation>Version du logiciel de la pompe %1</translation>
    </message>
</context>
<context>
    <name>Switch</name>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
</context>
<context>
    <name>WaitingNote</name>
    <message>
        <source>Waiting for the pump&apos;s values</source>
        <translation>En attente des valeurs de la pompe</translation>
    </message>
</context>
</TS>
