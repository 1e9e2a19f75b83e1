<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
    </message>
    <message>
        <source>There was not enough memory to finish this</source>
        <translation>Für diesen Vorgang war nicht genug Speicher frei</translation>
    </message>
</context>
<context>
    <name>BattleBrowser</name>
    <message>
        <source>Battles</source>
        <translation>Gefechte</translation>
    </message>
    <message>
        <source>Folder…</source>
        <translation>Ordner…</translation>
    </message>
    <message>
        <source>Show the battles of another folder</source>
        <translation>Die Gefechte eines anderen Ordners zeigen</translation>
    </message>
    <message>
        <source>Filter by battle or map</source>
        <translation>Nach Gefecht oder Karte filtern</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>By map</source>
        <translation>Nach Karte</translation>
    </message>
    <message>
        <source>Most German</source>
        <translation>Meiste deutsche</translation>
    </message>
    <message>
        <source>Most Russian</source>
        <translation>Meiste russische</translation>
    </message>
    <message>
        <source>Most neutral</source>
        <translation>Meiste neutrale</translation>
    </message>
    <message>
        <source>No battles folder: the game&apos;s install record was not found</source>
        <translation>Kein Gefechtsordner: Der Installationseintrag des Spiels wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Battles folder</source>
        <translation>Gefechtsordner</translation>
    </message>
    <message>
        <source>Reading battles: %1 of %2 done</source>
        <translation>Gefechte werden gelesen: %1 von %2 fertig</translation>
    </message>
    <message>
        <source>Battles: %1</source>
        <translation>Gefechte: %1</translation>
    </message>
    <message>
        <source>, shown: %1</source>
        <translation>, angezeigt: %1</translation>
    </message>
    <message>
        <source>%1 × %2 cells</source>
        <translation>%1 × %2 Felder</translation>
    </message>
    <message>
        <source>German %1, Russian %2, neutral %3</source>
        <translation>Deutsch %1, Russisch %2, neutral %3</translation>
    </message>
    <message>
        <source>Map: %1</source>
        <translation>Karte: %1</translation>
    </message>
    <message>
        <source>German %1, Russian %2, neutral %3, other %4</source>
        <translation>Deutsch %1, Russisch %2, neutral %3, andere %4</translation>
    </message>
    <message>
        <source>other %1</source>
        <translation>andere %1</translation>
    </message>
</context>
<context>
    <name>BattleFile</name>
    <message>
        <source>The file is not a battle file of the expected size</source>
        <translation>Die Datei ist keine Gefechtsdatei der erwarteten Größe</translation>
    </message>
    <message>
        <source>File maybe locked by another application</source>
        <translation>Die Datei ist möglicherweise von einer anderen Anwendung gesperrt</translation>
    </message>
    <message>
        <source>Unable to save a copy of %1</source>
        <translation>Eine Kopie von %1 kann nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Error saving file, file maybe locked by another application. Close any open apps or save under a different name</source>
        <translation>Fehler beim Speichern, die Datei ist möglicherweise von einer anderen Anwendung gesperrt. Schließen Sie andere geöffnete Anwendungen oder speichern Sie unter einem anderen Namen</translation>
    </message>
    <message>
        <source>Unable to load %1</source>
        <translation>%1 kann nicht geladen werden</translation>
    </message>
    <message>
        <source>File may be locked by another application</source>
        <translation>Die Datei ist möglicherweise von einer anderen Anwendung gesperrt</translation>
    </message>
    <message>
        <source>The file is larger than any battle file can be (%1 MiB)</source>
        <translation>Die Datei ist größer, als eine Gefechtsdatei sein kann (%1 MiB)</translation>
    </message>
</context>
<context>
    <name>BattleRoad</name>
    <message>
        <source>Unable to load %1: its cells do not read as bytes</source>
        <translation>%1 kann nicht geladen werden: seine Zellen lassen sich nicht als Bytes lesen</translation>
    </message>
</context>
<context>
    <name>BattleSummary</name>
    <message>
        <source>Cannot find the map %1: the game&apos;s map folder is not known</source>
        <translation>Die Karte %1 ist nicht zu finden: Der Kartenordner des Spiels ist unbekannt</translation>
    </message>
    <message>
        <source>Cannot find the map %1: there is no %2 in %3</source>
        <translation>Die Karte %1 ist nicht zu finden: In %3 gibt es kein %2</translation>
    </message>
    <message>
        <source>The picture of the map %1 could not be made</source>
        <translation>Das Bild der Karte %1 konnte nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>BrushSizeMenu</name>
    <message>
        <source>&amp;1 Cell</source>
        <translation>&amp;1 Feld</translation>
    </message>
    <message>
        <source>&amp;2 × 2 Cells</source>
        <translation>&amp;2 × 2 Felder</translation>
    </message>
    <message>
        <source>&amp;3 × 3 Cells</source>
        <translation>&amp;3 × 3 Felder</translation>
    </message>
    <message>
        <source>&amp;5 × 5 Cells</source>
        <translation>&amp;5 × 5 Felder</translation>
    </message>
    <message>
        <source>Brush &amp;Size</source>
        <translation>Pinsel&amp;größe</translation>
    </message>
    <message>
        <source>S&amp;maller Brush</source>
        <translation>&amp;Kleinerer Pinsel</translation>
    </message>
    <message>
        <source>&amp;Larger Brush</source>
        <translation>Grö&amp;ßerer Pinsel</translation>
    </message>
</context>
<context>
    <name>CellCursorView</name>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>The map&apos;s cells: the arrow keys move the cell cursor, Space paints its cell</source>
        <translation>Die Felder der Karte: Die Pfeiltasten bewegen den Feldzeiger, die Leertaste malt sein Feld</translation>
    </message>
    <message>
        <source>Column %1, row %2, %3</source>
        <translation>Spalte %1, Zeile %2, %3</translation>
    </message>
    <message>
        <source>; %1 by %2 cells framed</source>
        <translation>; %1 × %2 Felder umrahmt</translation>
    </message>
</context>
<context>
    <name>CellPainting</name>
    <message>
        <source>Clear current deployment?</source>
        <translation>Aktuelle Aufstellung löschen?</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Veldra edits the deployment zones of Kv3 battle files.</source>
        <translation>Veldra bearbeitet die Aufstellungszonen von Kv3-Gefechtsdateien.</translation>
    </message>
    <message>
        <source>The language of the editor&apos;s texts, one of: %1. Without it the system&apos;s language counts.</source>
        <translation>Die Sprache der Texte des Editors, eine von: %1. Ohne diese Option gilt die Sprache des Systems.</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>BATTLE</source>
        <translation>GEFECHT</translation>
    </message>
    <message>
        <source>The battle file to load at start-up.</source>
        <translation>Die Gefechtsdatei, die beim Start geladen wird.</translation>
    </message>
    <message>
        <source>Usage: %1 [options] [%2]</source>
        <translation>Aufruf: %1 [Optionen] [%2]</translation>
    </message>
    <message>
        <source>Only one battle file can be loaded.</source>
        <translation>Es kann nur eine Gefechtsdatei geladen werden.</translation>
    </message>
    <message>
        <source>veldra: no translation for the language %1; the texts stay English</source>
        <translation>veldra: keine Übersetzung für die Sprache %1; die Texte bleiben englisch</translation>
    </message>
    <message>
        <source>With --lang: start in that language from now on. Without --lang: forget the language kept, so that the system&apos;s language counts again.</source>
        <translation>Mit --lang: von nun an in dieser Sprache starten. Ohne --lang: die behaltene Sprache vergessen, sodass wieder die Sprache des Systems gilt.</translation>
    </message>
    <message>
        <source>Unknown option: %1</source>
        <translation>Unbekannte Option: %1</translation>
    </message>
</context>
<context>
    <name>CompareWithBattle</name>
    <message>
        <source>German</source>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russen</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>value %1</source>
        <translation>Wert %1</translation>
    </message>
    <message>
        <source>Compare With Battle…</source>
        <translation>Mit Gefecht vergleichen…</translation>
    </message>
    <message>
        <source>Compare Off</source>
        <translation>Vergleich beenden</translation>
    </message>
    <message>
        <source>Next Difference</source>
        <translation>Nächster Unterschied</translation>
    </message>
    <message>
        <source>Previous Difference</source>
        <translation>Vorheriger Unterschied</translation>
    </message>
    <message>
        <source>Compared with %1</source>
        <translation>Verglichen mit %1</translation>
    </message>
    <message>
        <source>%1 here, %2 there</source>
        <translation>hier %1, dort %2</translation>
    </message>
    <message>
        <source>No cells differ</source>
        <translation>Keine Felder unterscheiden sich</translation>
    </message>
    <message numerus="yes">
        <source>%n outside the map</source>
        <translation>
            <numerusform>%n außerhalb der Karte</numerusform>
            <numerusform>%n außerhalb der Karte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells differ</source>
        <translation>
            <numerusform>%n Feld unterscheidet sich</numerusform>
            <numerusform>%n Felder unterscheiden sich</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeployFromEdges</name>
    <message>
        <source>Deploy From &amp;Edges…</source>
        <translation>Aufstellung von den Rä&amp;ndern…</translation>
    </message>
    <message>
        <source>The German and Russian bands overlap at cell %1, %2</source>
        <translation>Die deutschen und die russischen Streifen überschneiden sich im Feld %1, %2</translation>
    </message>
</context>
<context>
    <name>EdgeZonesDialog</name>
    <message>
        <source>west</source>
        <translation>Westen</translation>
    </message>
    <message>
        <source>east</source>
        <translation>Osten</translation>
    </message>
    <message>
        <source>north</source>
        <translation>Norden</translation>
    </message>
    <message>
        <source>south</source>
        <translation>Süden</translation>
    </message>
    <message>
        <source>Deploy From Edges</source>
        <translation>Aufstellung von den Rändern</translation>
    </message>
    <message>
        <source>Edge</source>
        <translation>Rand</translation>
    </message>
    <message>
        <source>Depth in cells</source>
        <translation>Tiefe in Feldern</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russen</translation>
    </message>
    <message>
        <source>Every other cell of the map becomes neutral.</source>
        <translation>Jedes andere Feld der Karte wird neutral.</translation>
    </message>
</context>
<context>
    <name>EditStep</name>
    <message>
        <source>Paint</source>
        <translation>Malen</translation>
    </message>
    <message>
        <source>Fill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Flächenfüllung</translation>
    </message>
    <message>
        <source>Take Deployment</source>
        <translation>Aufstellung übernehmen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Recovery</source>
        <translation>Wiederherstellung</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Swap Sides</source>
        <translation>Seiten tauschen</translation>
    </message>
    <message>
        <source>Fill Selection</source>
        <translation>Auswahl füllen</translation>
    </message>
    <message>
        <source>Flip Left–Right</source>
        <translation>Links–rechts spiegeln</translation>
    </message>
    <message>
        <source>Flip Top–Bottom</source>
        <translation>Oben–unten spiegeln</translation>
    </message>
    <message>
        <source>Rotate 180°</source>
        <translation>Um 180° drehen</translation>
    </message>
    <message>
        <source>Deploy From Edges</source>
        <translation>Aufstellung von den Rändern</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Is a folder</source>
        <translation>Ist ein Ordner</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>No space left on the device</source>
        <translation>Kein Platz mehr auf dem Datenträger</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>Schreibgeschütztes Dateisystem</translation>
    </message>
    <message>
        <source>Too large</source>
        <translation>Zu groß</translation>
    </message>
</context>
<context>
    <name>Kv3Reg</name>
    <message>
        <source>Invalid data type for &apos;%1&apos;</source>
        <translation>Ungültiger Datentyp für „%1“</translation>
    </message>
</context>
<context>
    <name>MapConv</name>
    <message>
        <source>Cannot Locate The Following Files :</source>
        <translation>Folgende Dateien wurden nicht gefunden :</translation>
    </message>
    <message>
        <source>Cannot Locate The Following Directories :</source>
        <translation>Folgende Ordner wurden nicht gefunden :</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>Cant find %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot convert %1: it is not a regular file</source>
        <translation>%1 kann nicht umgewandelt werden: Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>Cannot start the converter: the path %1 holds a double quote</source>
        <translation>Der Konverter kann nicht gestartet werden: Der Pfad %1 enthält ein doppeltes Anführungszeichen</translation>
    </message>
    <message>
        <source>Cannot start the converter: its command line is longer than %1 characters:</source>
        <translation>Der Konverter kann nicht gestartet werden: Seine Befehlszeile ist länger als %1 Zeichen:</translation>
    </message>
    <message>
        <source>The converter did not end within %1 and has been stopped:</source>
        <translation>Der Konverter ist nicht innerhalb von %1 fertig geworden und wurde beendet:</translation>
    </message>
    <message>
        <source>Cannot start the converter %1</source>
        <translation>Der Konverter %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Loading %1</source>
        <translation>%1 wird geladen</translation>
    </message>
    <message>
        <source>Cannot convert %1: the converter ended without writing %2</source>
        <translation>%1 kann nicht umgewandelt werden: Der Konverter hat sich beendet, ohne %2 zu schreiben</translation>
    </message>
</context>
<context>
    <name>MapDescriptor</name>
    <message>
        <source>Unable to find %1</source>
        <translation>%1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Unable to obtain deployment size from %1</source>
        <translation>Die Größe der Aufstellungszone lässt sich aus %1 nicht ermitteln</translation>
    </message>
</context>
<context>
    <name>MapName</name>
    <message>
        <source>The battle&apos;s map name &quot;%1&quot; is not a plain file name: the map cannot be loaded</source>
        <translation>Der Kartenname „%1“ des Gefechts ist kein einfacher Dateiname: Die Karte kann nicht geladen werden</translation>
    </message>
</context>
<context>
    <name>MapPicture</name>
    <message>
        <source>Error in Tga loading process</source>
        <translation>Fehler beim Laden des TGA-Bildes</translation>
    </message>
</context>
<context>
    <name>QtUi</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Where is map %1?</source>
        <translation>Wo liegt die Karte %1?</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Later</source>
        <translation>&amp;Später</translation>
    </message>
</context>
<context>
    <name>RecentBattles</name>
    <message>
        <source>%1 is no longer there. It is taken off the list of recent battles.</source>
        <translation>%1 ist nicht mehr vorhanden. Es wird aus der Liste der zuletzt geöffneten Gefechte entfernt.</translation>
    </message>
    <message>
        <source>&amp;Clear List</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Recent Battles</source>
        <translation>Zuletzt geöffnete &amp;Gefechte</translation>
    </message>
</context>
<context>
    <name>RecoverCommand</name>
    <message>
        <source>Recover unsaved changes to %1 from %2?</source>
        <translation>Ungespeicherte Änderungen an %1 vom %2 wiederherstellen?</translation>
    </message>
    <message>
        <source>%1 is no longer there. Choose the battle to put the recovered cells in.</source>
        <translation>%1 ist nicht mehr vorhanden. Wählen Sie das Gefecht, in das die wiederhergestellten Felder kommen sollen.</translation>
    </message>
    <message>
        <source>%1 has changed since these changes were made. Put the recovered cells into it all the same?</source>
        <translation>%1 wurde geändert, seit diese Änderungen gemacht wurden. Die wiederhergestellten Felder trotzdem übernehmen?</translation>
    </message>
    <message>
        <source>The unsaved changes in %1 cannot be recovered: the file is damaged. It is set aside.</source>
        <translation>Die ungespeicherten Änderungen in %1 können nicht wiederhergestellt werden: Die Datei ist beschädigt. Sie wird beiseitegelegt.</translation>
    </message>
    <message>
        <source>The changes cannot go back into %1: it is larger than any battle file can be (%2 MiB). Choose the battle to put the recovered cells in.</source>
        <translation>Die Änderungen können nicht zurück in %1: Die Datei ist größer, als eine Gefechtsdatei sein kann (%2 MiB). Wählen Sie das Gefecht, in das die wiederhergestellten Felder kommen sollen.</translation>
    </message>
</context>
<context>
    <name>SelectionActions</name>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Auswahl au&amp;fheben</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Aus&amp;schneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Flip &amp;Left–Right</source>
        <translation>Links–rechts s&amp;piegeln</translation>
    </message>
    <message>
        <source>Flip Top–&amp;Bottom</source>
        <translation>Oben–unten spie&amp;geln</translation>
    </message>
    <message>
        <source>R&amp;otate 180°</source>
        <translation>Um 180° &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Swap Sides</source>
        <translation>Seiten &amp;tauschen</translation>
    </message>
    <message>
        <source>&amp;Move Cells</source>
        <translation>Felder &amp;verschieben</translation>
    </message>
    <message>
        <source>&amp;Left</source>
        <translation>Nach &amp;links</translation>
    </message>
    <message>
        <source>&amp;Right</source>
        <translation>Nach &amp;rechts</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>&amp;Place</source>
        <translation>&amp;Absetzen</translation>
    </message>
    <message numerus="yes">
        <source>%n cells floating</source>
        <translation>
            <numerusform>%n Feld schwebt</numerusform>
            <numerusform>%n Felder schweben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells selected</source>
        <translation>
            <numerusform>%n Feld ausgewählt</numerusform>
            <numerusform>%n Felder ausgewählt</numerusform>
        </translation>
    </message>
    <message>
        <source>The clipboard holds no deployment cells (line %1, column %2: %3)</source>
        <translation>Die Zwischenablage enthält keine Aufstellungsfelder (Zeile %1, Spalte %2: %3)</translation>
    </message>
</context>
<context>
    <name>SessionCommands</name>
    <message>
        <source>Cant find map in default directory, please select the required map</source>
        <translation>Die Karte liegt nicht im Standardordner. Bitte wählen Sie die benötigte Karte</translation>
    </message>
    <message>
        <source>Unable to locate map</source>
        <translation>Die Karte wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Executing Kv2Tga with %1</source>
        <translation>Kv2Tga wandelt %1 um</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>veldra: %1 is not a regular file of your own: it is left alone, and the settings of this run are not kept</source>
        <translation>veldra: %1 ist keine gewöhnliche Datei von Ihnen: Sie bleibt unangetastet, und die Einstellungen dieses Laufs werden nicht behalten</translation>
    </message>
</context>
<context>
    <name>TData</name>
    <message>
        <source>The folder does not exist.</source>
        <translation>Der Ordner existiert nicht.</translation>
    </message>
    <message>
        <source>This file or its folder is read-only. Choose another name.</source>
        <translation>Diese Datei oder ihr Ordner ist schreibgeschützt. Wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>Kv3 Battle Maker Game</source>
        <translation>Kv3-Gefechtsdatei</translation>
    </message>
    <message>
        <source>Kv3 Map File</source>
        <translation>Kv3-Kartendatei</translation>
    </message>
    <message>
        <source>Take Deployment From Battle</source>
        <translation>Aufstellung aus Gefecht übernehmen</translation>
    </message>
    <message>
        <source>Compare With Battle</source>
        <translation>Mit Gefecht vergleichen</translation>
    </message>
</context>
<context>
    <name>TStatusLine</name>
    <message>
        <source>German</source>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russen</translation>
    </message>
    <message>
        <source>neutral</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>No battle loaded</source>
        <translation>Kein Gefecht geladen</translation>
    </message>
    <message>
        <source>%1 · map %2</source>
        <translation>%1 · Karte %2</translation>
    </message>
    <message>
        <source>modified</source>
        <translation>geändert</translation>
    </message>
    <message>
        <source>German %1 · Russian %2 · neutral %3</source>
        <translation>Deutsche %1 · Russen %2 · neutral %3</translation>
    </message>
    <message>
        <source>Cell %1, %2: %3</source>
        <translation>Feld %1, %2: %3</translation>
    </message>
    <message>
        <source>Saved to %1</source>
        <translation>Gespeichert unter %1</translation>
    </message>
    <message>
        <source>The map picture of %1 could not be made</source>
        <translation>Das Kartenbild von %1 konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Mirrored left–right</source>
        <translation>Links–rechts gespiegelt</translation>
    </message>
    <message>
        <source>Mirrored top–bottom</source>
        <translation>Oben–unten gespiegelt</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>Um 180° gedreht</translation>
    </message>
    <message>
        <source>German %1 · Russian %2 · neutral %3 · other %4</source>
        <translation>Deutsche %1 · Russen %2 · neutral %3 · andere %4</translation>
    </message>
</context>
<context>
    <name>TToolBar</name>
    <message>
        <source>More buttons</source>
        <translation>Weitere Schaltflächen</translation>
    </message>
</context>
<context>
    <name>TfrmMapEdit</name>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>&amp;Brush</source>
        <translation>&amp;Pinsel</translation>
    </message>
    <message>
        <source>Brush: click or drag to paint cells (B)</source>
        <translation>Pinsel: Felder durch Klicken oder Ziehen bemalen (B)</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rechteck</translation>
    </message>
    <message>
        <source>&amp;Rectangle</source>
        <translation>&amp;Rechteck</translation>
    </message>
    <message>
        <source>Rectangle: drag to paint a rectangle of cells; Escape or a right click cancels (R)</source>
        <translation>Rechteck: ziehen, um ein Rechteck aus Feldern zu bemalen; Esc oder ein Rechtsklick bricht ab (R)</translation>
    </message>
    <message>
        <source>Flood Fill</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>&amp;Flood Fill</source>
        <translation>&amp;Flächenfüllung</translation>
    </message>
    <message>
        <source>Flood fill: click to paint the connected cells of the same kind (F)</source>
        <translation>Flächenfüllung: klicken, um die zusammenhängenden Felder derselben Art zu bemalen (F)</translation>
    </message>
    <message>
        <source>Take Deployment From Battle…</source>
        <translation>Aufstellung aus Gefecht übernehmen…</translation>
    </message>
    <message>
        <source>S&amp;ymmetry</source>
        <translation>S&amp;ymmetrie</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Mirror &amp;Left–Right</source>
        <translation>&amp;Links–rechts spiegeln</translation>
    </message>
    <message>
        <source>Mirror &amp;Top–Bottom</source>
        <translation>&amp;Oben–unten spiegeln</translation>
    </message>
    <message>
        <source>&amp;Rotate 180°</source>
        <translation>Um 180° &amp;drehen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>&amp;Actual Size</source>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Kv3 Veldra Editor</source>
        <translation>Kv3 Veldra Editor</translation>
    </message>
    <message>
        <source>ToolButton6</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load deployment</source>
        <translation>Aufstellung laden</translation>
    </message>
    <message>
        <source>ButtonSave</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save deployment</source>
        <translation>Aufstellung speichern</translation>
    </message>
    <message>
        <source>ButtonFill</source>
        <translation>Füllen</translation>
    </message>
    <message>
        <source>Fill map with current selection</source>
        <translation>Ganze Karte mit der gewählten Seite füllen</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsche</translation>
    </message>
    <message>
        <source>Select German deployment</source>
        <translation>Deutsche Aufstellung wählen</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russen</translation>
    </message>
    <message>
        <source>Select Russian deployment</source>
        <translation>Russische Aufstellung wählen</translation>
    </message>
    <message>
        <source>Nuetral</source>
        <translation>Neutral</translation>
    </message>
    <message>
        <source>Select nuteral deployment</source>
        <translation>Neutrale Felder wählen</translation>
    </message>
    <message>
        <source>Text Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Load BM</source>
        <translation>Gefecht &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Save BM</source>
        <translation>Gefecht &amp;speichern</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>&amp;Line</source>
        <translation>&amp;Linie</translation>
    </message>
    <message>
        <source>Line: drag to paint a straight line of cells; Escape or a right click cancels (L)</source>
        <translation>Linie: ziehen, um eine gerade Linie aus Feldern zu bemalen; Esc oder ein Rechtsklick bricht ab (L)</translation>
    </message>
    <message>
        <source>&amp;Browse Battles…</source>
        <translation>Gefechte &amp;durchsuchen…</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>&amp;Select Rectangle</source>
        <translation>&amp;Auswahlrechteck</translation>
    </message>
    <message>
        <source>Select: drag to select a rectangle of cells, Shift adds, Ctrl takes away; drag the selection to move it, with Ctrl a copy (S)</source>
        <translation>Auswahl: Ziehen wählt ein Rechteck von Feldern, Umschalt fügt hinzu, Strg nimmt weg; die Auswahl ziehen verschiebt sie, mit Strg eine Kopie (S)</translation>
    </message>
    <message>
        <source>Magic Wand</source>
        <translation>Zauberstab</translation>
    </message>
    <message>
        <source>Magic &amp;Wand</source>
        <translation>&amp;Zauberstab</translation>
    </message>
    <message>
        <source>Magic wand: click to select the connected cells of the same kind, Shift adds, Ctrl takes away (W)</source>
        <translation>Zauberstab: Klicken wählt die zusammenhängenden Felder derselben Art, Umschalt fügt hinzu, Strg nimmt weg (W)</translation>
    </message>
</context>
<context>
    <name>UnfairCellsView</name>
    <message>
        <source>Show &amp;Unfair Cells</source>
        <translation>&amp;Unfaire Felder zeigen</translation>
    </message>
    <message>
        <source>fair</source>
        <translation>fair</translation>
    </message>
    <message numerus="yes">
        <source>%n cells unfair</source>
        <translation>
            <numerusform>%n Feld unfair</numerusform>
            <numerusform>%n Felder unfair</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ViewMenu</name>
    <message>
        <source>Show &amp;Grid</source>
        <translation>Gitter &amp;anzeigen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Fit Screen</source>
        <translation>An den Bildschirm an&amp;passen</translation>
    </message>
</context>
<context>
    <name>veldra::TfrmAbout</name>
    <message>
        <source>Authors :</source>
        <translation>Autoren :</translation>
    </message>
    <message>
        <source>Credits :</source>
        <translation>Mitwirkende :</translation>
    </message>
    <message>
        <source>Original concept : %1</source>
        <translation>Ursprüngliche Idee : %1</translation>
    </message>
    <message>
        <source>Kv2Tga conversion util</source>
        <translation>Kv2Tga-Bildkonverter</translation>
    </message>
    <message>
        <source>Support :</source>
        <translation>Support :</translation>
    </message>
</context>
</TS>
