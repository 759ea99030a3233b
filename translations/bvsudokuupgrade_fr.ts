<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>BVSetupSignature</name>
    <message>
        <source>this upgrade program was built without the publisher&apos;s key</source>
        <translation>ce programme de mise à jour a été construit sans la clé de l&apos;éditeur</translation>
    </message>
    <message>
        <source>the web site publishes no signature for it</source>
        <translation>le site web ne publie aucune signature pour lui</translation>
    </message>
    <message>
        <source>the web site publishes no signature for %1</source>
        <translation>le site web ne publie aucune signature pour %1</translation>
    </message>
    <message>
        <source>its signature is malformed</source>
        <translation>sa signature est mal formée</translation>
    </message>
    <message>
        <source>the signature of %1 is malformed</source>
        <translation>la signature de %1 est mal formée</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the signature of %1 does not match; it may have been altered</source>
        <translation>la signature de %1 ne correspond pas ; le contenu a peut-être été modifié</translation>
    </message>
    <message>
        <source>it is larger than any setup program we publish</source>
        <translation>il est plus gros que tout programme d&apos;installation que nous publions</translation>
    </message>
    <message>
        <source>its signature does not match; the file may have been altered</source>
        <translation>sa signature ne correspond pas ; le fichier a peut-être été modifié</translation>
    </message>
    <message>
        <source>its size (%1 bytes) is not the %2 bytes the list of versions gives; the file may have been altered</source>
        <translation>sa taille (%1 octets) n&apos;est pas celle de la liste des versions (%2 octets) ; le fichier a peut-être été modifié</translation>
    </message>
    <message>
        <source>its SHA-256 is not the one the list of versions gives; the file may have been altered</source>
        <translation>son SHA-256 n&apos;est pas celui de la liste des versions ; le fichier a peut-être été modifié</translation>
    </message>
</context>
<context>
    <name>BVVersionsList</name>
    <message>
        <source>The list of versions is not well-formed XML: %1 (line %2).</source>
        <translation>La liste des versions n&apos;est pas un XML bien formé : %1 (ligne %2).</translation>
    </message>
    <message>
        <source>The list of versions has no root element &quot;versions&quot;.</source>
        <translation>La liste des versions n&apos;a pas d&apos;élément racine « versions ».</translation>
    </message>
    <message>
        <source>The list of versions has no entry for &quot;%1&quot;.</source>
        <translation>La liste des versions n&apos;a pas d&apos;entrée pour « %1 ».</translation>
    </message>
    <message>
        <source>The version &quot;%1&quot; listed for &quot;%2&quot; is not valid: %3</source>
        <translation>La version « %1 » indiquée pour « %2 » n&apos;est pas valide : %3</translation>
    </message>
    <message>
        <source>The size &quot;%1&quot; listed for the setup of &quot;%2&quot; is not valid.</source>
        <translation>La taille « %1 » indiquée pour l&apos;installation de « %2 » n&apos;est pas valide.</translation>
    </message>
    <message>
        <source>The SHA-256 &quot;%1&quot; listed for the setup of &quot;%2&quot; is not 64 hexadecimal digits.</source>
        <translation>Le SHA-256 « %1 » indiqué pour l&apos;installation de « %2 » ne compte pas 64 chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>The list of versions names %1 Debian packages for &quot;%2&quot;; it must name one.</source>
        <translation>La liste des versions indique %1 paquets Debian pour « %2 » ; elle doit en indiquer un seul.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; listed for the Debian package of &quot;%2&quot; is not the name of a .deb file.</source>
        <translation>Le fichier « %1 » indiqué pour le paquet Debian de « %2 » n&apos;est pas le nom d&apos;un fichier .deb.</translation>
    </message>
</context>
<context>
    <name>TBVProcessLauncher</name>
    <message>
        <source>xdg-open (package xdg-utils) is not installed.</source>
        <translation>xdg-open (paquet xdg-utils) n&apos;est pas installé.</translation>
    </message>
</context>
<context>
    <name>TBVVersion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n&apos;est pas un nombre entier valide</translation>
    </message>
    <message>
        <source>it is not a program file</source>
        <translation>ce n&apos;est pas un fichier programme</translation>
    </message>
    <message>
        <source>its program header is damaged</source>
        <translation>son en-tête de programme est endommagé</translation>
    </message>
    <message>
        <source>its program header is truncated</source>
        <translation>son en-tête de programme est tronqué</translation>
    </message>
    <message>
        <source>its section table is truncated</source>
        <translation>sa table des sections est tronquée</translation>
    </message>
    <message>
        <source>its program header table is truncated</source>
        <translation>sa table des en-têtes de programme est tronquée</translation>
    </message>
    <message>
        <source>Cannot read the version of &quot;%1&quot;: %2.</source>
        <translation>Impossible de lire la version de « %1 » : %2.</translation>
    </message>
    <message>
        <source>a note is truncated</source>
        <translation>une note est tronquée</translation>
    </message>
    <message>
        <source>Wrong version string.</source>
        <translation>Numéro de version invalide.</translation>
    </message>
    <message>
        <source>it is not four numbers from 0 to 65535 joined by &quot;.&quot; (such as 1.0.0.11).</source>
        <translation>ce ne sont pas quatre nombres de 0 à 65535 séparés par « . » (comme 1.0.0.11).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>the file carries no version record</source>
        <translation>le fichier ne porte aucune information de version</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>Brevikon Sudoku Upgrade</source>
        <translation>Mise à jour de Brevikon Sudoku</translation>
    </message>
    <message>
        <source>Connecting to web site...</source>
        <translation>Connexion au site web...</translation>
    </message>
    <message>
        <source>Latest version already installed on your computer.</source>
        <translation>La dernière version est déjà installée sur votre ordinateur.</translation>
    </message>
    <message>
        <source>New version is available for download.</source>
        <translation>Une nouvelle version est disponible au téléchargement.</translation>
    </message>
    <message>
        <source>Downloading setup file...</source>
        <translation>Téléchargement du fichier d&apos;installation...</translation>
    </message>
    <message>
        <source>Setup file downloaded and ready for upgrade.</source>
        <translation>Fichier d&apos;installation téléchargé et prêt pour la mise à jour.</translation>
    </message>
    <message>
        <source>Cannot connect to Internet. Please check you Internet connection and try again.</source>
        <translation>Impossible de se connecter à Internet. Vérifiez votre connexion Internet et réessayez.</translation>
    </message>
    <message>
        <source>Cannot read the latest version from the web site.</source>
        <translation>Impossible de lire la dernière version sur le site web.</translation>
    </message>
    <message>
        <source>Please close all running Brevikon Sudoku application.</source>
        <translation>Veuillez fermer toutes les fenêtres de Brevikon Sudoku ouvertes.</translation>
    </message>
    <message>
        <source>The setup file failed verification and was not started.</source>
        <translation>Le fichier d&apos;installation n&apos;a pas passé la vérification et n&apos;a pas été lancé.</translation>
    </message>
    <message>
        <source>The setup program could not be started.</source>
        <translation>Le programme d&apos;installation n&apos;a pas pu être lancé.</translation>
    </message>
    <message>
        <source>The download took longer than %1 seconds.</source>
        <translation>Le téléchargement a pris plus de %1 secondes.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Latest version on web site: %1</source>
        <translation>Dernière version sur le site web : %1</translation>
    </message>
    <message>
        <source>Installed version: unknown</source>
        <translation>Version installée : inconnue</translation>
    </message>
    <message>
        <source>Cannot read the installed version of Brevikon Sudoku.</source>
        <translation>Impossible de lire la version installée de Brevikon Sudoku.</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Version installée : %1</translation>
    </message>
    <message>
        <source>The web site redirected to &quot;%1&quot;, which is neither an https address nor on the web site itself.</source>
        <translation>Le site web a redirigé vers « %1 », qui n&apos;est ni une adresse https ni sur le site lui-même.</translation>
    </message>
    <message>
        <source>The update site &quot;%1&quot; is not a web address (http or https).</source>
        <translation>Le site de mise à jour « %1 » n&apos;est pas une adresse web (http ou https).</translation>
    </message>
    <message>
        <source>The list of versions is larger than %1.</source>
        <translation>La liste des versions dépasse %1.</translation>
    </message>
    <message>
        <source>The web site redirected to an unprotected (http) address.</source>
        <translation>Le site web a redirigé vers une adresse non protégée (http).</translation>
    </message>
    <message>
        <source>The web site redirected too many times.</source>
        <translation>Le site web a redirigé trop de fois.</translation>
    </message>
    <message>
        <source>The web site stopped answering.</source>
        <translation>Le site web ne répond plus.</translation>
    </message>
    <message>
        <source>The web site answered with status %1 (%2).</source>
        <translation>Le site web a répondu avec le statut %1 (%2).</translation>
    </message>
    <message>
        <source>The web site gave no answer.</source>
        <translation>Le site web n&apos;a pas répondu.</translation>
    </message>
    <message>
        <source>The signature of the list of versions could not be downloaded: %1</source>
        <translation>La signature de la liste des versions n&apos;a pas pu être téléchargée : %1</translation>
    </message>
    <message>
        <source>the list of versions</source>
        <translation>la liste des versions</translation>
    </message>
    <message>
        <source>The web site did not answer within %1 seconds.</source>
        <translation>Le site web n&apos;a pas répondu en %1 secondes.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>un tube nommé</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>un périphérique</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that cannot be reached</source>
        <translation>c&apos;est un lien symbolique vers un fichier inaccessible</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1 (&quot;%2&quot;)</source>
        <translation>c&apos;est un lien symbolique vers %1 (« %2 »)</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>c&apos;est %1</translation>
    </message>
    <message>
        <source>Save Brevikon Sudoku Setup</source>
        <translation>Enregistrer l&apos;installation de Brevikon Sudoku</translation>
    </message>
    <message>
        <source>Setup file (*.exe)</source>
        <translation>Fichier d&apos;installation (*.exe)</translation>
    </message>
    <message>
        <source>Download failed: The setup file cannot be saved as &quot;%1&quot;: %2.</source>
        <translation>Échec du téléchargement : le fichier d&apos;installation ne peut pas être enregistré sous « %1 » : %2.</translation>
    </message>
    <message>
        <source>Download failed: The setup file is larger than %1.</source>
        <translation>Échec du téléchargement : le fichier d&apos;installation dépasse %1.</translation>
    </message>
    <message>
        <source>The setup file is larger than %1.</source>
        <translation>Le fichier d&apos;installation dépasse %1.</translation>
    </message>
    <message>
        <source>The web site sent more than the %1 bytes the list of versions gives for the setup file.</source>
        <translation>Le site web a envoyé plus que les %1 octets indiqués par la liste des versions pour le fichier d&apos;installation.</translation>
    </message>
    <message>
        <source>The setup file cannot be written (%1).</source>
        <translation>Le fichier d&apos;installation ne peut pas être écrit (%1).</translation>
    </message>
    <message>
        <source>The download made no progress: less than %1 arrived in %2 seconds.</source>
        <translation>Le téléchargement n&apos;avance pas : moins de %1 reçus en %2 secondes.</translation>
    </message>
    <message>
        <source>The transfer ended early (%1 of %2 bytes).</source>
        <translation>Le transfert s&apos;est arrêté trop tôt (%1 octets sur %2).</translation>
    </message>
    <message>
        <source>its signature is malformed</source>
        <translation>sa signature est mal formée</translation>
    </message>
    <message>
        <source>the web site publishes no signature for it</source>
        <translation>le site web ne publie aucune signature pour lui</translation>
    </message>
    <message>
        <source>its signature could not be downloaded: %1</source>
        <translation>sa signature n&apos;a pas pu être téléchargée : %1</translation>
    </message>
    <message>
        <source>The setup file failed verification: %1.</source>
        <translation>Le fichier d&apos;installation n&apos;a pas passé la vérification : %1.</translation>
    </message>
    <message>
        <source>The setup file cannot be saved as &quot;%1&quot;: %2.</source>
        <translation>Le fichier d&apos;installation ne peut pas être enregistré sous « %1 » : %2.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Échec du téléchargement : %1</translation>
    </message>
    <message>
        <source>no signed release was offered</source>
        <translation>aucune version signée n&apos;a été proposée</translation>
    </message>
    <message>
        <source>The web site answered with status %1.</source>
        <translation>Le site web a répondu avec le statut %1.</translation>
    </message>
    <message>
        <source>The package could not be handed to the package installer.</source>
        <translation>Le paquet n&apos;a pas pu être transmis à l&apos;installateur de paquets.</translation>
    </message>
    <message>
        <source>Debian package (*.deb)</source>
        <translation>Paquet Debian (*.deb)</translation>
    </message>
</context>
</TS>
