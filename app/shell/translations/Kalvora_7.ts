<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Gesamt: %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 markierte Objekt(e)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Kein TabCon-Treiber gefunden ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Kein Tablett angeschlossen ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Kein WinTab32-Treiber gefunden ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! ACHTUNG ACHTUNG ACHTUNG !!&#13;
&#13;
Sie haben eine Hintergrundgrafikdatei markiert. &#13;
&#13;
Möchten Sie diese Grafikdatei wirklich aus dem Hintergrund löschen?</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation>&amp;Hinzufügen  ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Gewählte Layer &amp;ein-/ausschalten</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Dateien</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Rahmen ein/aus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>H&amp;ilfe</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndex</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Nächster Raum</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Verschiebemodus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Vorheriger Raum</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>&amp;Drucken ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Kal&amp;ibrierung zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>F&amp;ixpunkt zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Raum&amp;info</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Kalibrierung s&amp;etzen</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Fixpunkt s&amp;etzen</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Fläche abzi&amp;ehen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Zoom Mode</source>
        <translation>&amp;Zoommodus</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' ist keine gültige Ganzzahl</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(If any)  Specific workplan(s)/department(s)</source>
        <translation>(Falls vorhanden)  Bestimmte Arbeitspläne/Abteilungen</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Falls vorhanden) Bestimmte Auswahl, Typ 1 - Berichtsnamen im Bericht ändern?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Falls vorhanden) Bestimmte Auswahl, Typ 2 - Berichtsnamen im Bericht ändern?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 Monat</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 Woche</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 Wochen</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 Wochen</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 Wochen</translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation>400 dpi</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation>600 dpi</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>Als Filter der angezeigten Rasterdaten ist eine bestimmte Auswahl (%1) gewählt.&#13;
Soll die Zeichnung vorübergehend nach der gewählten Auswahl (%2) benannt werden?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Aktuelle Periode</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Info</source>
        <translation>Zusätzliche Infos</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. oder Pgm.</translation>
    </message>
    <message>
        <source>Alt.:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternate Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Alternativ Id</source>
        <translation>Alternative ID</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativer Name</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Winkel: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Änderungen übernehmen ...</translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected frequencies&#13;
to all the other frequency profiles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to copy selected time data&#13;
to all the other time columns?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
frequencies and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete all the selected&#13;
time and/or cost fields, and reset them to the value 0?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the drawingdata (including texts) from all the selected levels in the main tree?&#13;
The affected "rooms" are shown as grayish marked on drawing.</source>
        <translation>Möchten Sie die Zeichnungsdaten (einschließlich Texte) aller gewählten Ebenen im Hauptbaum wirklich löschen?&#13;
Die betroffenen "Räume" sind in der Zeichnung gräulich markiert.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Möchten Sie die auf der Registerkarte Zeichnung markierte Grafik wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Möchten Sie die Texte der gewählten Objekte wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Möchten Sie dieses Objekt&#13;
und seine verbundenen Elemente wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to reset the text anchor on the selected object(s)?</source>
        <translation>Möchten Sie den Textanker der gewählten Objekte wirklich zurücksetzen?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Möchten Sie wirklich Raumzeichnungen &#13;
aus dem DXF-Layer anlegen:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Möchten Sie die gewählte Datei wirklich neu laden?</translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Fläche brutto</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Fläche netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Fläche gesamt</translation>
    </message>
    <message>
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Fläche/Umfang</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Zuordnen</translation>
    </message>
    <message>
        <source>Assign Hygienic Roomtype:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign NIR Profile:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Room Group:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Symbol zuordnen</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Mehrere Symbole zuordnen...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Gewähltes Raster den mit dem Pinsel angeklickten Räumen zuordnen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Gewähltes Symbol einem Raum zuordnen</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Zugeordnete Arbeitspläne</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Zugeordnet:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Zuordnen</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Zuordnung</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Zuordnungsfehler!</translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Assistant ID</source>
        <translation>Assistent-ID</translation>
    </message>
    <message>
        <source>Assistant Name</source>
        <translation>Assistentenname</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(en)</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic accept overwriting a previous written file  -  Warning ! </source>
        <translation>Überschreiben einer zuvor geschriebenen Datei automatisch zulassen  -  Warnung ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>PDF automatisch im Dokumentordner des Kunden ablegen, falls vorhanden, sonst im Datenbankordner.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Neuen Raum nach der Zeichnung automatisch wählen</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Durchschn. Tageszeit</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Durchschnittliche tägliche Kosten</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Durchschnittliche tägliche Zeit</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodell(e)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbeit</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/Trim</translation>
    </message>
    <message>
        <source>Basismodels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodels recalculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Baud Rate</source>
        <translation>Baudrate</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Dahinter</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Bitmap</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Bitmaps (*.bmp)</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Fett einfach</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Basis- und Trimarbeit</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>In den Vordergrund</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebäude</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Gebäude-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Gebäudename</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-Optionen</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-Optionen (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Maßstab berechnen</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Länge berechnen: 1. Punkt setzen ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Länge berechnen: nächsten Punkt setzen ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Neuen Maßstab berechnen: 1. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Neuen Maßstab berechnen: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrierung: 1. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrierung: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Decken-ID</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Deckenname</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Zentimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Farbe(n) a&amp;utomatisch ändern</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation>Hintergrund ändern</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Schrift ändern</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Anzeigemodus ändern</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Textinfo der Räume ändern, die nicht&#13;
unter eine "bestimmte" Auswahl unten fallen.</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Zeichnungsfläche(n) ändern ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Zeichnungsqualität ändern ...</translation>
    </message>
    <message>
        <source>Checkmark(s) needed for acceptance.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checkmarks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chose an action to handle the insertion of the element:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Reinigung</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Reinigungstage</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Reinigungsrunde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Reinigungstage</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Das gewählte Digitizerprofil schließen</translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Farbzuordnung (automatisch)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Farbe ein/aus</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Farbverlauf - vom gewählten zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Farbverlauf - vom obersten zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Farbverlauf - vom obersten zum gewählten Eintrag</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Farbverlauf - vom obersten über den gewählten (Bezugspunkt) zum untersten Eintrag</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Farben (V/H)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Spalte(n)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Spalte(n):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-Anschluss</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentare &amp; Notizen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Zei&amp;chnung fortsetzen</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopieren - Markierter Text im PDF-Reader kann in die Zwischenablage kopiert werden.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Zeichnung in Ebene kopieren</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected frequencies to all other frequency columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected time data to all other time columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to frequency column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy selected to time column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kosten, Basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kosten, gesamt</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kosten, Trim</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new room</source>
        <translation>Neuen Raum anlegen</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Räume mit Zeichnung aus dem aktiven DXF-Layer mit "geschlossenen Polylinien" anlegen</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Neue Ebene anlegen</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Räume aus DXF anlegen</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Aktuelle Fläche</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Kundengebunden</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>LÖSCHEN</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>HINTERGRUNDGRAFIKDATEI LÖSCHEN</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>GRAFIK DER IM HAUPTBAUM MARKIERTEN EBENEN LÖSCHEN</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-Zeichnung (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Datenbits</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datums-ID  (z. B. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimeters</source>
        <translation>Dezimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste der Standardschriften</translation>
    </message>
    <message>
        <source>Default Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Ausschnitt löschen</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Markierte Grafik löschen</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Objekt löschen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Abteilung A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Abteilung B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Abteilung C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Abteilung D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Abteilung E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Abteilung F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Abteilung G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Abteilung H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Abteilung I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Abteilung J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Abteilungen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Abteilungen, Typ %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer button assigning</source>
        <translation>Zuordnung der Digitizertasten</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>ID-Nummer des Digitizerprofils</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Name des Digitizerprofils (Doppelklick wählt ein Standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizereinstellungen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Anzeigeformat</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to apply changes to the marked rooms?</source>
        <translation>Möchten Sie die Änderungen auf die markierten Räume anwenden?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Möchten Sie allen markierten Räumen Symbole zuordnen?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Möchten Sie %1 markierte Objekt(e) ändern in: %2?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Möchten Sie die Fläche(n) der markierten Objekte neu berechnen?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Andocken</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Neben dem Hauptbaum andocken</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Links der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Rechts der Zeichnung andocken</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Wieder andocken</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Auswahl nicht ausführen</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Änderungen nicht speichern.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Door no</source>
        <translation>Türnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Doppellinie</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Entwurf</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>&amp;Linien zeichnen</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Wände zei&amp;chnen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Zeichnung</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Zeichnungswerkzeuge</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Zeichnungsname:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Zeichnungseigenschaften</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Zeichnung/Legende</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-Flusssteuerung der Eingabe</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Economy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Ausschnitt bearbeiten</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Raster bearbeiten</translation>
    </message>
    <message>
        <source>Edit object method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit object method time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Komprimierung für kleinere Dateien einschalten (zeitaufwendig)</translation>
    </message>
    <message>
        <source>Enable sample taking while inspecting a space, using this additional requirement.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enablility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation>Name eingeben</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Suchtext hier eingeben...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in calculated length</source>
        <translation>Fehler in der berechneten Länge</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fehler im Maßstab</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fehler im Ausschnitt</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fehler im Zoom-%</translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Gerade</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Arbeitsplan ausschließen</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>CAD-Optionen exportieren</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>CAD-Optionen exportieren...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>CAD-Optionen exportieren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externe Zeichnungen</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormate</translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fuß</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Räume des markierten Ausschnitts suchen</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fixpunkt: 1. Punkt setzen ... (auf dem Bildschirm)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fixpunkt: 2. Punkt setzen ... (auf dem Digitizer)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Hintergrund- und Vordergrundfarbe tauschen</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Etagen-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Etagen-ID(s)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Etagenname</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Etagenname(n)</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Bodenart(en)</translation>
    </message>
    <message>
        <source>Floor bound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor id</source>
        <translation>Boden-ID</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Bodenmethoden</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Bodenname</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Bodenart-ID</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Bodenartname</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flusssteuerung</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Der Ordner ist NICHT vorhanden !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Der Ordner ist vorhanden und in Ordnung</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Schriften</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Schriften.....</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Rahmenstil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Rahmenstärke</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rahmenbreite</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Frei:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq. profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frequenzen</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frequenzprofil</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation>Künftig</translation>
    </message>
    <message>
        <source>G1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Ein Standard-Digitizerprofil holen</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikeigenschaften</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rastertyp</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rastergröße %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Inspektionen gruppieren/markieren nach</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Gruppierung A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppierung B</translation>
    </message>
    <message>
        <source>H</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>H+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handshake</source>
        <translation>Handshake</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Hardware (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Hardware (Rts/Cts)</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation>Überschriftsschrift</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Höhe (mm)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How many levels should be visible</source>
        <translation>Wie viele Ebenen sichtbar sein sollen</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygieneebene</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygieneniveaus</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienischer Raumtyp (einer oder mehrere)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>&amp;Importieren ...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>Die ID existiert bereits!</translation>
    </message>
    <message>
        <source>INSTA-800</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INSTA-800 Quality Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Text 1</source>
        <translation>ISO-Text 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-Text 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-Text 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-Text 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-Text 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-Text 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-Texte</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>Impact Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impact type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial Unit System (In/Ft/Yd/Sq Ft/Sq Yd)</source>
        <translation>Angloamerikanisches Maßsystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>CAD-Optionen importieren</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>CAD-Optionen importieren...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>CAD-Optionen importieren</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Systemdaten importieren</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Systemschriften importieren</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Systemmuster importieren</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Systemraumtexte importieren</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Systemausschnittlayouts importieren</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Systemdaten importieren?</translation>
    </message>
    <message>
        <source>Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impurity %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In front</source>
        <translation>Davor</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Arbeitsplan einschließen</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/Nummer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Information!</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialisieren</translation>
    </message>
    <message>
        <source>Input Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Input new calculated length in cm.</source>
        <translation>Neue berechnete Länge in cm eingeben.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Neuen Maßstab eingeben</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation>Inspizieren</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspektionsergebnis</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspektionsergebnis, angenommen/abgelehnt</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspektionsauswahl</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektor-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektorname</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektor(en)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Anweisungen</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Schnittstelle</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv.</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>Invalid argument to date encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventar</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Inventar-ID</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarname</translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation>Inaktivität kann über den gewählten Rastertyp nicht zugeordnet werden.&#13;
Wählen Sie für diese Zuordnung den Aktivitätsstatus als Rastertyp.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gemeinsames Pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gemeinsamer Pgm.-Code</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene (Layer)</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Layer %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Layer&amp;farbe ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Layerposition</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leiter-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Leitername</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Länge: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Ebenengrafik</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Ebenennamen</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Grafik sperren/entsperren</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Gesperrte Grafik</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maschine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>PDF erstellen</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>PDF (druckbare Dokumentdatei) der Zeichnungen erstellen</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Eine Kopie der Datei im Datenbankordner des Kunden ablegen.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Räume aus DXF anlegen</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Dateinamen vor dem Erzeugen der PDF von Hand bearbeiten</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Material...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maximum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation>Maßeinheit:</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metrisches Maßsystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrozoll</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Meilen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (Tausendstel Zoll)</translation>
    </message>
    <message>
        <source>Min.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Letters or numbers)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum to Maximum (Percentage or Values)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout oder Berichtszeichnung fehlt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Ändern - Die Datei kann in PDF-fähiger Software geändert werden.</translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected hygienic roomtype.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected nir profile.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More than one basismodel are selected as reciever of selected room group.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse over</source>
        <translation>Maus darüber</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Hinter die Zeichnung verschieben</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Vor die Zeichnung verschieben</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-Hygieneprofil(e)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-Hygieneprofile</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Name im Bericht</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Neue Schrift</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Neuer Ausschnitt</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Neue Fläche</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Die neue berechnete Länge muss zwischen 10 und 10000 cm liegen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 Name</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 Name</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Keine Ausrichtung</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Kein Rahmen</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Keine Inspektion</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Es konnten keine Räume angelegt werden: wählen Sie im Baum die Ebene, unter der die Räume liegen sollen.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Unspezifische Textinfo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation>Keine Standardschrift!</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Object / method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object selection</source>
        <translation>Objektauswahl</translation>
    </message>
    <message>
        <source>Object set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object sets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object type</source>
        <translation>Objekttyp</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Ungerade</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Grafikdatei öffnen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Öffnet das Fenster Druckvorschau</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Anderer Maßstab</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Andere Arbeit, Typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Andere Arbeit, Typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Andere Arbeit, Typ 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Außen-ID</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Außenname</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Außenarbeiten</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF-Dateien</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Parität</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mustertyp</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mustertyp X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Das Muster kann nicht geändert werden!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mustereigenschaft</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Muster.....</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perimeter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Periode %1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Periode 1</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Gültigkeitsperiode</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisch 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisch 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisch/Grundreinigung</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodentyp</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Berechtigungen</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>Persons (ex. students, workplaces)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pgm. codes</source>
        <translation>Pgm.-Codes</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogramm</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Geben Sie die "wirkliche" Größe eines Teils der Ebenengrafik ein&#13;
und zeigen Sie ihn danach auf dem Bildschirm (links/rechts oder oben/unten)</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please wait, while loading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at a row with the mouse and press the puck button that shall do it.</source>
        <translation>Zeigen Sie mit der Maus auf eine Zeile und drücken Sie die Pucktaste, die sie ausführen soll.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Position:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Positionierung</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Position der Symbole beim Zuordnen zu Räumen.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Strg+%1 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Strg+1 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Strg+2 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Strg+3 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Strg+4 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Strg+5 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Strg+6 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Strg+7 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Strg+8 drücken, um das Objekt ein- oder auszuschalten</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Druck&amp;vorschau ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Ausschnitt drucken (als PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Druckbar - Die PDF-Datei kann gedruckt werden.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Gedruckt mit Kalvora, Ver. # von Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Druckt Zeichnungen</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professionell</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programm 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programm 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programm 1, priorisiert</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programm 1, Text</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programm 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programm 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programm 2, priorisiert</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programm 2, Text</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programm 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programm 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programm 3, priorisiert</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programm 3, Text</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programmtext 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programmtext 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programmtext 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programmalternative 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programmalternative 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programmalternative 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programmcode</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmtyp</translation>
    </message>
    <message>
        <source>Programcode Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Programcode Descriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Property list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Qualitätsprofil(e)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Qualitätsprofile</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Qualitäts-ID</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Qualitätsinspektion</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Qualitätsname</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Schnellzugriff (gespeichert)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TEXTANKER ZURÜCKSETZEN</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Zufällig - auf alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Zufällig - auf gewählte</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Zufällig - auf nicht zugeordnete</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Wird gelesen ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Ebene bei Zuordnen/Entfernen neu berechnen</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Standard abrufen</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Zuletzt/aktuell</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Daten aktualisieren</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Rasterliste und Daten aktualisieren</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Zeichnung aktualisieren</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejection conditions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Raster des gewählten Typs von den mit dem Pinsel angeklickten Räumen entfernen.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Auswahl bestimmter Arbeitspläne aufheben.</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Berichtsname</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Farben auf DXF zurücksetzen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Auflösung: %1 lpi  </translation>
    </message>
    <message>
        <source>Result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Result field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revision ID</source>
        <translation>Revisions-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisionsdatum</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Raum</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Raumgruppe(n)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Raumgruppen</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rauminfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rauminfo-Fenster</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Raumgröße</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Raumtextlayouts</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Raumtexte.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Texte der Raumzeichnung</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rauminfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rauminformation</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Raumtexte</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Für die Inspektion gewählte / inspizierte Räume</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Aus dem DXF-Layer konnten keine Räume angelegt werden:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Räume wurden aus diesen Layern angelegt:</translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotate the work left.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Arbeit nach links verschieben.&#13;
&#13;
Kombiniert mit:&#13;
[Umschalt] für das Verschieben des Inventars&#13;
[Strg]   für das Verschieben des Bodens&#13;
&#13;
[Strg] + [Umschalt]  für das Verschieben von Boden und Inventar</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Arbeit nach rechts verschieben.&#13;
&#13;
Kombiniert mit:&#13;
[Umschalt] für das Verschieben des Inventars&#13;
[Strg]   für das Verschieben des Bodens&#13;
&#13;
[Strg] + [Umschalt]  für das Verschieben von Boden und Inventar</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Gedreht (nicht empfohlen)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-Flusssteuerung der Eingabe</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Lineal</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Auswahl ausführen</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Alle Änderungen der Optionswerte speichern.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Als Standard speichern</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Objekt speichern</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search profile,</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to quick ref.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Maßstab 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Zeichnung skalieren</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Ebenengrafik skalieren</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Gewählte Ebenengrafik skalieren</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Nach Flächenmessung skalieren:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Nach der Fläche des markierten Raums skalieren:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Der Maßstab muss zwischen 1:25 und 1:5000 liegen</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Auswahl nach Prozent skalieren:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Auswahl nach Maßstabswerten skalieren:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Gewählte Teile der Zeichnung skalieren</translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Ausschnittlayouts</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Ausschnittlayouts.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Ausschnittinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste der Ausschnittlayouts</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Ausschnittlayouts</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Ausschnittname</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Ausschnittwerkzeuge</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Ausschnitte</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>"TabCon"-Treiber oder Kommunikationsanschluss wählen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles &amp;markieren</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Assistant(s)</source>
        <translation>Assistent(en) wählen</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Abteilung(en) wählen, Typ %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Bodenart(en) wählen</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Hygienischer Raumtyp: einen oder mehrere wählen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Inspektor(en) wählen</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>NIR-Hygieneprofil(e) wählen</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Qualitätsprofil(e) wählen</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Raumgruppe(n) wählen</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Serviceprofil(e) wählen</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Vorarbeiter wählen</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Team(s) wählen</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Zielordner wählen</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Dateinamensformat wählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Wählen Sie einen Objekttyp:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Untertyp zum Rastertyp wählen</translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection point:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the rejection values on checkmark(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Arbeitspläne wählen</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Gewählte Arbeitsart und Reinigungsrunde</translation>
    </message>
    <message>
        <source>Selected and above in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected and below in list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected room(s) (on drawing)</source>
        <translation>Raumauswahl (in der Zeichnung)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>In den Hintergrund</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sendet die Angaben der Registerkarten Allgemein und Erweitert an den gewählten COM-Anschluss.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Getrenntes alt. Pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Getrenntes Pgm.</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofil(e)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-ID</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicename</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Kalibrierung setzen</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Farbschema %1 anwenden</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Zufällige Farben/Muster für alle Raster setzen</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Zufällige Farben/Muster für das gewählte Raster setzen</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Empfindlichkeit der Bewegungen der Digitizermaus einstellen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Mehrere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Schatten links</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Schatten rechts</translation>
    </message>
    <message>
        <source>Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation>ID anzeigen</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Name anzeigen</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Bei bestimmter Filterung nur Wochenplanungsinfos anzeigen</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show amount for each grid element.</source>
        <translation>Anzahl für jedes Rasterelement anzeigen.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Anzahl für jedes Raster anzeigen</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Fläche für jedes Rasterelement anzeigen.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Fläche für jedes Raster anzeigen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Anzeigen als</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Zuordnung vor der Inaktivität anzeigen</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Leere Kennzeichnung anzeigen</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Raster anzeigen</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Inaktive Kennzeichnung anzeigen</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Infos anzeigen:</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Anzeigemodus</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Synchronisationsordner anzeigen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Verwendete / alle anzeigen</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Angezeigte Daten:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single bold</source>
        <translation>Einfach fett</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Einfache Linie</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Größe %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Am &amp;Raster fangen</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>An &amp;Hilfslinien fangen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Einige</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leerzeichen</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestimmt für %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Std.-Schrift</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbits</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sub Type</source>
        <translation>Untertyp</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Zusatzzeit-ID</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Zusatzzeitname</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Zus.</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Zusatzzeit</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Die Systemdatendatei fehlt!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systembezug</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Team(s)</source>
        <translation>Team(s)</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Teams</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Technik</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Vorübergehend nach der bestimmten Auswahl benennen?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test der Digitizereinstellungen</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Text danach:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Text davor:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Textlayout</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Textlayouts</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Textinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Textlayouts</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texte, lang</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texte, teilweise kurz</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Texte, kurz</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 Name</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 Name</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Das Layout fehlt; wählen Sie eines aus der Liste.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Der Name darf nicht leer sein!</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Die Schrift "%1" kann nicht gelöscht werden: der Raumtext "%2" von "%3" verwendet sie.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Layer, auf dem die nächsten zugeordneten Symbole liegen.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Das Bild %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Das Bild kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Das Bild ist größer als %1 x %2 Pixel.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Der Bericht darf nicht leer sein; wählen Sie einen aus der Liste.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Der Raumtextsatz "%1" kann nicht gelöscht werden: der Kunde "%2" verwendet ihn.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Das Ausschnittlayout "%1" kann nicht gelöscht werden: der Ausschnitt "%2" verwendet es.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Größe der Symbole beim Zuordnen zu Räumen.</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then inspecting a room, using Tulm Quality Inspection,&#13;
and entering the additional requirements list and&#13;
even thou this requirement isn't entered, when leaving the room,&#13;
and in Tulm going back to the room list,&#13;
this additional requirement is filled out with the default value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no default font defined!</source>
        <translation>Es ist keine Standardschrift festgelegt!</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seams to be some trouble with the "Calendar Profile File".&#13;
&#13;
Please check settings in System &amp; Database Options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There seems to be some problems&#13;
with deleting current level!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Diese Systemdatendatei fehlt oder liegt nicht im Ordner UserTemplate.&#13;
&#13;
Bitte wenden Sie sich an Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Gründl. Bodentage</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Gründl. Inv.-Tage</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Gründlich
Tage</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Tage gründlicher Bodenreinigung</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Tage gründlicher Inventarreinigung</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Boden gründlich</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Boden und Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Boden oder Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Boden oder Inventar gründlich, getrennt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar gründlich</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Gründliche Arbeit an: (NOCH NICHT UMGESETZT)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time 5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time details</source>
        <translation>Zeitdetails</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Zeit, Basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Zeit, gesamt</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Zeit, Trim</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>An Höhe</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>An Breite</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Nach hinten</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Damit keine Daten überschrieben werden, die Sie geändert haben,&#13;
fügt dieser Import die Systemdaten Ihren aktuellen Daten hinzu.&#13;
Daher können nach dem Import einzelne Daten&#13;
doppelt vorkommen.&#13;
&#13;
Möchten Sie den Import der Systemdaten fortsetzen?</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Umschalten</translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation>Transparente Hintergrundfarbe</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimrunde</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunden</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbeit</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 Name</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 Name</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Layer für die Sichtbarkeit ein- und ausschalten</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Art der Skalierung</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Der Zuordnungsmodus ist nicht verfügbar, solange die sichtbaren Zeichnungsteile über "Kunde" hinausgehen.&#13;
&#13;
Ändern Sie die sichtbaren Zeichnungsebenen im Menü [Ansicht] -&gt; [Sichtbare Ebenen].</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unique id  (auto generated)</source>
        <translation>Eindeutige ID  (automatisch erzeugt)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upper Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Verwendet/alle</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Der Benutzer darf Daten NICHT ÄNDERN</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>&amp;Druckausschnitte anzeigen</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Bild anzeigen</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Druckausschnitte anzeigen (ein/aus)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Zeichnungseigenschaften anzeigen</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Gewähltes Bild in voller Größe anzeigen.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Sichtbares &amp;Raster</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Sichtbare &amp;Hilfslinien</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Sichtbare Ebenen</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Sichtbare Grafik</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Sichtbare Layer</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WS+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Wandanteil</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Wand-ID</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Wandname</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation>Wochenplanauswahl</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Wochenplanung</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Anzeigemodus der Wochenplanung</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breite (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fenst.</translation>
    </message>
    <message>
        <source>WinArea</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Fensteranteil</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fensterreinigung</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Fenster-ID</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Fenstername</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbeitspläne</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbeitsart</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbeitsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbeitsplan X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbeitsplan/-pläne</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation>Filterauswahl Arbeitsart</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-Koordinaten</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-Wert (cm)</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm  (10-10000 cm)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-Flusssteuerung der Eingabe</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-Flusssteuerung der Ausgabe</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-Koordinaten</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-Wert (cm)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yards</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected to validate and correct programcodes.&#13;
This means that all basismodels with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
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
        <source>Zoom To Fit &amp;All</source>
        <translation>&amp;Alles einpassen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Auswahl &amp;einpassen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% muss zwischen 1 und 5000 % liegen</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Aktiv]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Inactive]</source>
        <translation>[Inaktiv]</translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Left click] to see file in file explorer.&#13;
[Right click] to execute file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Locked]</source>
        <translation>[Gesperrt]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Keine]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Zuletzt verwendet]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Entsperrt]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österreich</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Dänemark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Färöer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finnland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankreich</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Deutschland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grönland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Irland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>Island</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Niederlande</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norwegen</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nordirland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Schweiz</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Schottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Schweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England und Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>D</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>F</translation>
    </message>
    <message>
        <source>_Char_Calculation_Object</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Simple</source>
        <translation>E</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>Fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>Don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>Die</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>Mit</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>So</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Alle 14 Tage</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Zwischenreinigung (periodisch 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Überholungsreinigung (periodisch 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Gründlich (schwer)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Zwischen</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Überholung</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Grundreinigung</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Gründlich</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Decke</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Außen</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Zuschl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fenst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halbjährlich (2-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Alle vier Monate (3-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Vierteljährlich (4-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Zweimonatlich (6-mal im Jahr)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Zweite Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Dritte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierte Periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemischt: Inventar leicht, Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Boden gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ungleich: Inventar gründlich, Boden leicht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar gründlich</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles gründlich</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14T</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Lei</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mon</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Zwi</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Übh</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grd</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jhr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Boden: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Jeden zweiten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Jedes zweite Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Jeden zweiten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Jede zweite Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Jeden vierten Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Jede vierte Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Alle vier Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Alle fünf Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Zweimal täglich</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Zweimal im Monat</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Zweimal pro Woche</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Zweimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Dreimal im Jahr</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Jeden dritten Tag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Alle drei Jahre</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Alle sechs Wochen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Jede dritte Woche</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(hh:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(hh:)mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_Cmin</source>
        <translation>cmin</translation>
    </message>
    <message>
        <source>_TimeFormat_FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>_TimeFormat_Hrs</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec</source>
        <translation>mm:ss</translation>
    </message>
    <message>
        <source>_TimeFormat_min/sec_wo_sec</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>_WTShort_All types</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Reinig</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Masch</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Sonst. 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Sonst. 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Sonst. 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Auß</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Qual</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Techn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/Inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Fläche, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Fläche, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Fläche, Produktion Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Fläche, Produktion Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Fläche, Produktion Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Fläche, Produktion, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Fläche, Produktion, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Fläche, Produktion, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Fläche, Produktion, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Durchschnitt, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Fläche, Arbeitsfläche, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Fläche, Arbeitsfläche, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Fläche, Arbeitsfläche, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Fläche, Arbeit Mittel, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Fläche, Arbeit Mittel, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Fläche, Arbeit Mittel, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Fläche, Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Fläche, Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Fläche, Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Fläche, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Fläche, Differenz</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Fläche, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Fläche, netto gesamt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basisset</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebäudeetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebäudeetage-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebäudeetage-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Gebäudeetagenname</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Gebäudeetagennummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebäude-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebäude-ID und Name</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebäude-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebäudename</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebäudenummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. Kosten, kundenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. Kosten, abteilungsbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. Kosten, objekt- und methodenbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. Kosten, arbeitsplanbezogen</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. Zeit, flächenbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. Zeit, tägliche Frequenz in Periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. Zeit, inkl. periodisch 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. Zeit, inkl. Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. Zeit, objektbasiert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. Zeit, einfach</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. Zeit, trimbasiert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelkennung</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Umfang</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundengruppen-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundengruppen-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundengruppenname</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundengruppennummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunden-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunden-ID und Name</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunden-ID oder Nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenname</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundennummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Datenbankname</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Datenbankpfad und -name</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Abteilung, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Abt. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Abteilung, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Abt. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Abteilung, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Abt. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Abteilung, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Abt. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Abteilung, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Abt. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Abteilung, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Abt. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Abteilung, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Abt. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Abteilung, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Abt. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Abteilung, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Abt. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Abteilung, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Abt. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Zeichnungsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe Zeichnungen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, Decke</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, Boden</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, Inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, Wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, Fenster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Bodenmethode, normal, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Bodenmethode, normal, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Bodenmethode, normal, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Bodenmethode, normal, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Bodenmethode, periodisch 1, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Bodenmethode, periodisch 1, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Bodenmethode, periodisch 2, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Bodenmethode, periodisch 2, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Bodenmethode, Grundreinigung, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Bodenmethode, Grundreinigung, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Bodenmethode, gründlich, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Bodenmethode, gründlich, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Bodenmethode, gründlich, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Bodenmethode, Trim, Methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Bodenmethode, Trim, Methode 1, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Bodenmethode, Trim, Methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Bodenmethode, Trim, Methode 2, Periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Freitext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequenzprofil, Decke</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequenzprofil, Boden</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequenzprofil, Inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequenzprofil, Außenarbeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequenzprofil, Zuschlagszeit</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequenzprofil, Wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequenzprofil, Fenster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möblierungsgrad</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Gruppen A, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Gruppen A, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Gruppen A, Periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Gruppen B, Periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Gruppen B, Periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Gruppen B, Periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygieneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-Code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-Code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-Code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-Code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-Code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-Code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-Code, beliebig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Kennung</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Anzahl Bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildverweise</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Angenommene Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Annahmequote</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Anzahl Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Unvollendete Inspektionen</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Abgelehnte Inspektionen</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektor</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Ebenentyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Ebenengrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Ebenenbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Sperren/Entsperren</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Sperrstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-Hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-Hygieneprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-Hygieneprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-Hygieneprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kurzname</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekte auf Ebene</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personen</translation>
    </message>
    <message>
        <source>_list_Parameter, type 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>_list_Parameter, type 10</source>
        <translation>Parameter 10</translation>
    </message>
    <message>
        <source>_list_Parameter, type 11</source>
        <translation>Parameter 11</translation>
    </message>
    <message>
        <source>_list_Parameter, type 12</source>
        <translation>Parameter 12</translation>
    </message>
    <message>
        <source>_list_Parameter, type 13</source>
        <translation>Parameter 13</translation>
    </message>
    <message>
        <source>_list_Parameter, type 14</source>
        <translation>Parameter 14</translation>
    </message>
    <message>
        <source>_list_Parameter, type 15</source>
        <translation>Parameter 15</translation>
    </message>
    <message>
        <source>_list_Parameter, type 16</source>
        <translation>Parameter 16</translation>
    </message>
    <message>
        <source>_list_Parameter, type 17</source>
        <translation>Parameter 17</translation>
    </message>
    <message>
        <source>_list_Parameter, type 18</source>
        <translation>Parameter 18</translation>
    </message>
    <message>
        <source>_list_Parameter, type 19</source>
        <translation>Parameter 19</translation>
    </message>
    <message>
        <source>_list_Parameter, type 2</source>
        <translation>Parameter 2</translation>
    </message>
    <message>
        <source>_list_Parameter, type 20</source>
        <translation>Parameter 20</translation>
    </message>
    <message>
        <source>_list_Parameter, type 3</source>
        <translation>Parameter 3</translation>
    </message>
    <message>
        <source>_list_Parameter, type 4</source>
        <translation>Parameter 4</translation>
    </message>
    <message>
        <source>_list_Parameter, type 5</source>
        <translation>Parameter 5</translation>
    </message>
    <message>
        <source>_list_Parameter, type 6</source>
        <translation>Parameter 6</translation>
    </message>
    <message>
        <source>_list_Parameter, type 7</source>
        <translation>Parameter 7</translation>
    </message>
    <message>
        <source>_list_Parameter, type 8</source>
        <translation>Parameter 8</translation>
    </message>
    <message>
        <source>_list_Parameter, type 9</source>
        <translation>Parameter 9</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 1</source>
        <translation>Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmcode, Periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmcode, Periode 1, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmcode, Periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmcode, Periode 2, Text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmcode, Periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmcode, Periode 3, Text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Vorarbeiter</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Vorarbeiter, Periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Vorarbeiter, Periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Vorarbeiter, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primäres Team, Periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primäres Team, Periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primäres Team, Periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primäres Team, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primäres Team, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primäres Team, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, Periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, Periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, Periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Zeit, Periode 1, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Zeit, Periode 1, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Zeit, Periode 1, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Zeit, Periode 2, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Zeit, Periode 2, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Zeit, Periode 2, Trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Zeit, Periode 3, Basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Zeit, Periode 3, gesamt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Zeit, Periode 3, Trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Zeit, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Zeit, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Zeit, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Nicht zugewiesene Arbeit, Periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Nicht zugewiesene Arbeit, Periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Nicht zugewiesene Arbeit, Periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Eindeutige ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP Basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP Anzahl</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP Fläche</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP Umfang</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP große Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP Länge</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normale Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP Parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP Parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP Parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP Parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP Parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP Parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP Parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP Parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP Parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP Parameter 1, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP Parameter 2, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP Parameter 3, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP Parameter 4, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP Parameter 5, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP Parameter 6, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP Parameter 7, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP Parameter 8, Text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP Parameter 9, Text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP kleine Scheiben</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP Breite</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandanteil</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandfläche</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fensteranteil</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeitsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primärer Arbeitsplan, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primärer Arbeitsplan, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primärer Arbeitsplan, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primärer Arbeitsplan, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primärer Arbeitsplan, periodisch 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primärer Arbeitsplan, periodisch 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primärer Arbeitsplan, Grundreinigung</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primärer Arbeitsplan, Per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeitspläne, Periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeitspläne, Periode 1, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeitspläne, Periode 1, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeitspläne, Periode 1, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeitspläne, Periode 1, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeitspläne, Periode 1, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeitspläne, Periode 1, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeitspläne, Periode 1, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeitspläne, Periode 1, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeitspläne, Periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeitspläne, Periode 2, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeitspläne, Periode 2, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeitspläne, Periode 2, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeitspläne, Periode 2, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeitspläne, Periode 2, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeitspläne, Periode 2, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeitspläne, Periode 2, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeitspläne, Periode 2, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeitspläne, Periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeitspläne, Periode 3, Trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeitspläne, Periode 3, Trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeitspläne, Periode 3, Trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeitspläne, Periode 3, Trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeitspläne, Periode 3, Trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeitspläne, Periode 3, Trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeitspläne, Periode 3, Trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeitspläne, Periode 3, Trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeitspläne, Per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeitspläne, Per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeitspläne, Per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeitspläne, Per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeitspläne, Per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeitspläne, Per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeitspläne, Per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeitspläne, Per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeitspläne, Per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeitspläne, Per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeitspläne, Per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeitspläne, Per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeitspläne, Per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeitspläne, Per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeitspläne, Per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>und anzeigen</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>costs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>costs per m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>department</source>
        <translation>Abteilung</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>Bodenart</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienischer Raumtyp</translation>
    </message>
    <message>
        <source>min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>priorisiert</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>Qualitätsprofil</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>Raumgruppe</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>Arbeitsplan</translation>
    </message>
</context>
</TS>
