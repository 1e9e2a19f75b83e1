<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Application</name>
    <message>
        <source>An unexpected error occurred</source>
        <translation>Ein unerwarteter Fehler ist aufgetreten</translation>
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
</context>
<context>
    <name>CellPainting</name>
    <message>
        <source>Clear current deployment?</source>
        <translation>Aktuelle Aufstellung löschen?</translation>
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
        <translation>Pinsel: Zellen durch Klicken oder Ziehen bemalen (B)</translation>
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
        <translation>Rechteck: ziehen, um ein Rechteck aus Zellen zu bemalen; Esc oder ein Rechtsklick bricht ab (R)</translation>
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
        <translation>Flächenfüllung: klicken, um die zusammenhängenden Zellen derselben Art zu bemalen (F)</translation>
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
