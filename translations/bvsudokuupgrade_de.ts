<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>BVSetupSignature</name>
    <message>
        <source>this upgrade program was built without the publisher&apos;s key</source>
        <translation>dieses Aktualisierungsprogramm wurde ohne den Schlüssel des Herausgebers erstellt</translation>
    </message>
    <message>
        <source>the web site publishes no signature for it</source>
        <translation>die Website veröffentlicht keine Signatur dafür</translation>
    </message>
    <message>
        <source>the web site publishes no signature for %1</source>
        <translation>die Website veröffentlicht keine Signatur für %1</translation>
    </message>
    <message>
        <source>its signature is malformed</source>
        <translation>ihre Signatur ist fehlerhaft</translation>
    </message>
    <message>
        <source>the signature of %1 is malformed</source>
        <translation>die Signatur für %1 ist fehlerhaft</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the signature of %1 does not match; it may have been altered</source>
        <translation>die Signatur für %1 passt nicht; sie wurde möglicherweise verändert</translation>
    </message>
    <message>
        <source>it is larger than any setup program we publish</source>
        <translation>sie ist größer als jedes Installationsprogramm, das wir veröffentlichen</translation>
    </message>
    <message>
        <source>its signature does not match; the file may have been altered</source>
        <translation>ihre Signatur passt nicht; die Datei wurde möglicherweise verändert</translation>
    </message>
    <message>
        <source>its size (%1 bytes) is not the %2 bytes the list of versions gives; the file may have been altered</source>
        <translation>ihre Größe (%1 Bytes) ist nicht die in der Versionsliste angegebene (%2 Bytes); die Datei wurde möglicherweise verändert</translation>
    </message>
    <message>
        <source>its SHA-256 is not the one the list of versions gives; the file may have been altered</source>
        <translation>ihr SHA-256 ist nicht der in der Versionsliste angegebene; die Datei wurde möglicherweise verändert</translation>
    </message>
</context>
<context>
    <name>BVVersionsList</name>
    <message>
        <source>The list of versions is not well-formed XML: %1 (line %2).</source>
        <translation>Die Versionsliste ist kein wohlgeformtes XML: %1 (Zeile %2).</translation>
    </message>
    <message>
        <source>The list of versions has no root element &quot;versions&quot;.</source>
        <translation>Die Versionsliste hat kein Wurzelelement „versions“.</translation>
    </message>
    <message>
        <source>The list of versions has no entry for &quot;%1&quot;.</source>
        <translation>Die Versionsliste hat keinen Eintrag für „%1“.</translation>
    </message>
    <message>
        <source>The version &quot;%1&quot; listed for &quot;%2&quot; is not valid: %3</source>
        <translation>Die für „%2“ angegebene Version „%1“ ist ungültig: %3</translation>
    </message>
    <message>
        <source>The size &quot;%1&quot; listed for the setup of &quot;%2&quot; is not valid.</source>
        <translation>Die für das Installationsprogramm von „%2“ angegebene Größe „%1“ ist ungültig.</translation>
    </message>
    <message>
        <source>The SHA-256 &quot;%1&quot; listed for the setup of &quot;%2&quot; is not 64 hexadecimal digits.</source>
        <translation>Der für das Installationsprogramm von „%2“ angegebene SHA-256 „%1“ besteht nicht aus 64 Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>The list of versions names %1 Debian packages for &quot;%2&quot;; it must name one.</source>
        <translation>Die Versionsliste nennt %1 Debian-Pakete für „%2“; sie muss genau eines nennen.</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; listed for the Debian package of &quot;%2&quot; is not the name of a .deb file.</source>
        <translation>Die für das Debian-Paket von „%2“ angegebene Datei „%1“ ist kein Name einer .deb-Datei.</translation>
    </message>
</context>
<context>
    <name>TBVProcessLauncher</name>
    <message>
        <source>xdg-open (package xdg-utils) is not installed.</source>
        <translation>xdg-open (Paket xdg-utils) ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>TBVVersion</name>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>it is not a program file</source>
        <translation>es ist keine Programmdatei</translation>
    </message>
    <message>
        <source>its program header is damaged</source>
        <translation>ihr Programmkopf ist beschädigt</translation>
    </message>
    <message>
        <source>its program header is truncated</source>
        <translation>ihr Programmkopf ist abgeschnitten</translation>
    </message>
    <message>
        <source>its section table is truncated</source>
        <translation>ihre Abschnittstabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>its program header table is truncated</source>
        <translation>ihre Programmkopftabelle ist abgeschnitten</translation>
    </message>
    <message>
        <source>Cannot read the version of &quot;%1&quot;: %2.</source>
        <translation>Die Version von „%1“ kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>a note is truncated</source>
        <translation>ein Vermerk ist abgeschnitten</translation>
    </message>
    <message>
        <source>Wrong version string.</source>
        <translation>Ungültige Versionsangabe.</translation>
    </message>
    <message>
        <source>it is not four numbers from 0 to 65535 joined by &quot;.&quot; (such as 1.0.0.11).</source>
        <translation>es sind nicht vier durch „.“ verbundene Zahlen von 0 bis 65535 (wie 1.0.0.11).</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>the file carries no version record</source>
        <translation>die Datei enthält keine Versionsangabe</translation>
    </message>
</context>
<context>
    <name>TfrmCheckVersion</name>
    <message>
        <source>Brevikon Sudoku Upgrade</source>
        <translation>Brevikon Sudoku – Aktualisierung</translation>
    </message>
    <message>
        <source>Connecting to web site...</source>
        <translation>Verbindung zur Website wird hergestellt...</translation>
    </message>
    <message>
        <source>Latest version already installed on your computer.</source>
        <translation>Die neueste Version ist bereits auf Ihrem Computer installiert.</translation>
    </message>
    <message>
        <source>New version is available for download.</source>
        <translation>Eine neue Version steht zum Herunterladen bereit.</translation>
    </message>
    <message>
        <source>Downloading setup file...</source>
        <translation>Installationsdatei wird heruntergeladen...</translation>
    </message>
    <message>
        <source>Setup file downloaded and ready for upgrade.</source>
        <translation>Installationsdatei heruntergeladen und bereit zur Aktualisierung.</translation>
    </message>
    <message>
        <source>Cannot connect to Internet. Please check you Internet connection and try again.</source>
        <translation>Keine Verbindung zum Internet. Bitte prüfen Sie Ihre Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Cannot read the latest version from the web site.</source>
        <translation>Die neueste Version kann nicht von der Website gelesen werden.</translation>
    </message>
    <message>
        <source>Please close all running Brevikon Sudoku application.</source>
        <translation>Bitte schließen Sie alle laufenden Brevikon-Sudoku-Programme.</translation>
    </message>
    <message>
        <source>The setup file failed verification and was not started.</source>
        <translation>Die Installationsdatei hat die Prüfung nicht bestanden und wurde nicht gestartet.</translation>
    </message>
    <message>
        <source>The setup program could not be started.</source>
        <translation>Das Installationsprogramm konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The download took longer than %1 seconds.</source>
        <translation>Das Herunterladen dauerte länger als %1 Sekunden.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Latest version on web site: %1</source>
        <translation>Neueste Version auf der Website: %1</translation>
    </message>
    <message>
        <source>Installed version: unknown</source>
        <translation>Installierte Version: unbekannt</translation>
    </message>
    <message>
        <source>Cannot read the installed version of Brevikon Sudoku.</source>
        <translation>Die installierte Version von Brevikon Sudoku kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Installed version: %1</source>
        <translation>Installierte Version: %1</translation>
    </message>
    <message>
        <source>The web site redirected to &quot;%1&quot;, which is neither an https address nor on the web site itself.</source>
        <translation>Die Website hat auf „%1“ umgeleitet, das weder eine https-Adresse ist noch auf der Website selbst liegt.</translation>
    </message>
    <message>
        <source>The update site &quot;%1&quot; is not a web address (http or https).</source>
        <translation>Die Aktualisierungsseite „%1“ ist keine Webadresse (http oder https).</translation>
    </message>
    <message>
        <source>The list of versions is larger than %1.</source>
        <translation>Die Versionsliste ist größer als %1.</translation>
    </message>
    <message>
        <source>The web site redirected to an unprotected (http) address.</source>
        <translation>Die Website hat auf eine ungeschützte (http-)Adresse umgeleitet.</translation>
    </message>
    <message>
        <source>The web site redirected too many times.</source>
        <translation>Die Website hat zu oft umgeleitet.</translation>
    </message>
    <message>
        <source>The web site stopped answering.</source>
        <translation>Die Website antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The web site answered with status %1 (%2).</source>
        <translation>Die Website antwortete mit Status %1 (%2).</translation>
    </message>
    <message>
        <source>The web site gave no answer.</source>
        <translation>Die Website hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The signature of the list of versions could not be downloaded: %1</source>
        <translation>Die Signatur der Versionsliste konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>the list of versions</source>
        <translation>die Versionsliste</translation>
    </message>
    <message>
        <source>The web site did not answer within %1 seconds.</source>
        <translation>Die Website hat nicht innerhalb von %1 Sekunden geantwortet.</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>ein Ordner</translation>
    </message>
    <message>
        <source>a named pipe</source>
        <translation>eine benannte Pipe</translation>
    </message>
    <message>
        <source>a device</source>
        <translation>ein Gerät</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>it is a symbolic link to a file that cannot be reached</source>
        <translation>es ist ein symbolischer Link auf eine Datei, die nicht erreichbar ist</translation>
    </message>
    <message>
        <source>it is a symbolic link to %1 (&quot;%2&quot;)</source>
        <translation>es ist ein symbolischer Link (Ziel: %1, „%2“)</translation>
    </message>
    <message>
        <source>it is %1</source>
        <translation>es ist %1</translation>
    </message>
    <message>
        <source>Save Brevikon Sudoku Setup</source>
        <translation>Installationsprogramm von Brevikon Sudoku speichern</translation>
    </message>
    <message>
        <source>Setup file (*.exe)</source>
        <translation>Installationsdatei (*.exe)</translation>
    </message>
    <message>
        <source>Download failed: The setup file cannot be saved as &quot;%1&quot;: %2.</source>
        <translation>Herunterladen fehlgeschlagen: Die Installationsdatei kann nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Download failed: The setup file is larger than %1.</source>
        <translation>Herunterladen fehlgeschlagen: Die Installationsdatei ist größer als %1.</translation>
    </message>
    <message>
        <source>The setup file is larger than %1.</source>
        <translation>Die Installationsdatei ist größer als %1.</translation>
    </message>
    <message>
        <source>The web site sent more than the %1 bytes the list of versions gives for the setup file.</source>
        <translation>Die Website hat mehr als die %1 Bytes gesendet, die die Versionsliste für die Installationsdatei angibt.</translation>
    </message>
    <message>
        <source>The setup file cannot be written (%1).</source>
        <translation>Die Installationsdatei kann nicht geschrieben werden (%1).</translation>
    </message>
    <message>
        <source>The download made no progress: less than %1 arrived in %2 seconds.</source>
        <translation>Das Herunterladen kommt nicht voran: In %2 Sekunden kam weniger als %1 an.</translation>
    </message>
    <message>
        <source>The transfer ended early (%1 of %2 bytes).</source>
        <translation>Die Übertragung endete vorzeitig (%1 von %2 Bytes).</translation>
    </message>
    <message>
        <source>its signature is malformed</source>
        <translation>ihre Signatur ist fehlerhaft</translation>
    </message>
    <message>
        <source>the web site publishes no signature for it</source>
        <translation>die Website veröffentlicht keine Signatur dafür</translation>
    </message>
    <message>
        <source>its signature could not be downloaded: %1</source>
        <translation>ihre Signatur konnte nicht heruntergeladen werden: %1</translation>
    </message>
    <message>
        <source>The setup file failed verification: %1.</source>
        <translation>Die Installationsdatei hat die Prüfung nicht bestanden: %1.</translation>
    </message>
    <message>
        <source>The setup file cannot be saved as &quot;%1&quot;: %2.</source>
        <translation>Die Installationsdatei kann nicht als „%1“ gespeichert werden: %2.</translation>
    </message>
    <message>
        <source>Download failed: %1</source>
        <translation>Herunterladen fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>no signed release was offered</source>
        <translation>es wurde keine signierte Version angeboten</translation>
    </message>
    <message>
        <source>The web site answered with status %1.</source>
        <translation>Die Website antwortete mit Status %1.</translation>
    </message>
    <message>
        <source>The package could not be handed to the package installer.</source>
        <translation>Das Paket konnte nicht an die Paketinstallation übergeben werden.</translation>
    </message>
    <message>
        <source>Debian package (*.deb)</source>
        <translation>Debian-Paket (*.deb)</translation>
    </message>
</context>
</TS>
