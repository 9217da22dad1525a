<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>communication::PumpSettingsController</name>
    <message>
        <source>Settings not loaded: a restart of the pump is under way.</source>
        <translation>Paramètres non chargés : un redémarrage de la pompe est en cours.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the restart could not be sent. They take effect when the pump restarts.</source>
        <translation>Paramètres chargés, mais la pompe n&apos;a pas redémarré : le redémarrage n&apos;a pas pu être envoyé. Ils prendront effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the restart could not be sent. The new pump head takes effect when the pump restarts.</source>
        <translation>La tête de pompe a été changée, mais la pompe n&apos;a pas redémarré : le redémarrage n&apos;a pas pu être envoyé. La nouvelle tête de pompe prendra effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: the connection ended before the pump answered. They take effect when the pump restarts.</source>
        <translation>Paramètres chargés, mais le redémarrage n&apos;a pas été confirmé : la connexion a pris fin avant la réponse de la pompe. Ils prendront effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: the connection ended before the pump answered. The new pump head takes effect when the pump restarts.</source>
        <translation>La tête de pompe a été changée, mais le redémarrage n&apos;a pas été confirmé : la connexion a pris fin avant la réponse de la pompe. La nouvelle tête de pompe prendra effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: the connection ended. They take effect when the pump restarts.</source>
        <translation>Paramètres chargés, mais la pompe n&apos;a pas redémarré : la connexion a pris fin. Ils prendront effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>Settings loaded, but the restart was not confirmed: no answer from the pump. They take effect when the pump restarts.</source>
        <translation>Paramètres chargés, mais le redémarrage n&apos;a pas été confirmé : pas de réponse de la pompe. Ils prendront effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: the connection ended. The new pump head takes effect when the pump restarts.</source>
        <translation>La tête de pompe a été changée, mais la pompe n&apos;a pas redémarré : la connexion a pris fin. La nouvelle tête de pompe prendra effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the restart was not confirmed: no answer from the pump. The new pump head takes effect when the pump restarts.</source>
        <translation>La tête de pompe a été changée, mais le redémarrage n&apos;a pas été confirmé : pas de réponse de la pompe. La nouvelle tête de pompe prendra effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>Pump head change not confirmed: the connection ended before the pump answered. The pump was not restarted.</source>
        <translation>Changement de tête de pompe non confirmé : la connexion a pris fin avant la réponse de la pompe. La pompe n&apos;a pas redémarré.</translation>
    </message>
    <message>
        <source>Pump reset not confirmed: the connection ended before the pump answered.</source>
        <translation>Redémarrage de la pompe non confirmé : la connexion a pris fin avant la réponse de la pompe.</translation>
    </message>
    <message>
        <source>Settings not loaded: the connection ended before any setting was sent.</source>
        <translation>Paramètres non chargés : la connexion a pris fin avant l&apos;envoi du moindre paramètre.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after settings were sent, before the pump answered; it may have taken some of them. The pump was not restarted.</source>
        <translation>Chargement des paramètres non terminé : la connexion a pris fin après l&apos;envoi de paramètres, avant la réponse de la pompe ; elle en a peut-être pris une partie. La pompe n&apos;a pas redémarré.</translation>
    </message>
    <message>
        <source>Settings load not completed: the connection ended after the pump had taken some of the settings. The pump was not restarted.</source>
        <translation>Chargement des paramètres non terminé : la connexion a pris fin après que la pompe a pris une partie des paramètres. La pompe n&apos;a pas redémarré.</translation>
    </message>
    <message>
        <source>Settings not saved: the connection ended before all settings were read. No file was written.</source>
        <translation>Paramètres non enregistrés : la connexion a pris fin avant la lecture de tous les paramètres. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Settings loaded, but the pump was not restarted: it refused the restart. They take effect when the pump restarts.</source>
        <translation>Paramètres chargés, mais la pompe n&apos;a pas redémarré : elle a refusé le redémarrage. Ils prendront effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>The pump head was changed, but the pump was not restarted: it refused the restart. The new pump head takes effect when the pump restarts.</source>
        <translation>La tête de pompe a été changée, mais la pompe n&apos;a pas redémarré : elle a refusé le redémarrage. La nouvelle tête de pompe prendra effet au redémarrage de la pompe.</translation>
    </message>
    <message>
        <source>Firmware transferred, but the restart was not confirmed: the connection ended before the pump answered. The pump runs its old firmware until it restarts.</source>
        <translation>Firmware transféré, mais le redémarrage n&apos;a pas été confirmé : la connexion a pris fin avant la réponse de la pompe. La pompe fonctionne avec l&apos;ancien firmware jusqu&apos;à son redémarrage.</translation>
    </message>
</context>
<context>
    <name>communication::PumpValuesController</name>
    <message>
        <source>Forward</source>
        <translation>Avant</translation>
    </message>
    <message>
        <source>Reverse</source>
        <translation>Arrière</translation>
    </message>
</context>
</TS>
