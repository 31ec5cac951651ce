<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Totalt: %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 merkede objekt(er)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Ingen TabCon-driver funnet ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Ingen tegnebrett tilkoblet ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Ingen WinTab32-driver funnet ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! OBS OBS OBS !!&#13;
&#13;
Du har merket en bakgrunnsgrafikkfil. &#13;
&#13;
Er du sikker på at du vil slette denne grafikkfilen fra bakgrunnen?</translation>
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
        <translation>&amp;Legg til  ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Lukk</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Slå valgte lag &amp;på/av</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Ramme på/av</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndeks</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Neste rom</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panoreringsmodus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>&amp;Forrige rom</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Skriv &amp;ut ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>T&amp;ilbakestill kalibrering</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>T&amp;ilbakestill fastpunkt</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Rom&amp;info</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Se&amp;tt kalibrering</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Se&amp;tt fastpunkt</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>&amp;Trekk fra areal</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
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
        <translation>'%1' er ikke et gyldig heltall</translation>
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
        <translation>(Hvis noen)  Bestemte arbeidsplan(er)/avdeling(er)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Hvis noen) Bestemt utvalg, type 1 - Endre rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Hvis noen) Bestemt utvalg, type 2 - Endre rapportnavnet på rapporten?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 måned</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 uke</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 uker</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 uker</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 uker</translation>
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
        <translation>En bestemt %1 er valgt som filter på de viste rutenettdataene.&#13;
Vil du midlertidig gi tegningen navn etter den valgte %2?</translation>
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
        <translation>Aktuell periode</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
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
        <translation>Ytterligere info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avansert</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Høyrejuster</translation>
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
        <translation>Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. eller pgm.</translation>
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
        <translation>Alternativ id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt navn</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Vinkel: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Bruker endringer ...</translation>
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
        <translation>Er du sikker på at du vil slette tegningsdata (inkludert tekster) fra alle de valgte nivåene i hovedtreet?&#13;
De berørte "rommene" vises gråaktig merket på tegningen.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Er du sikker på at du vil slette grafikken som er merket på fanen Tegning?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Er du sikker på at du vil slette tekstene fra de valgte objekt(ene)?</translation>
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
        <translation>Er du sikker på at du vil slette dette objektet&#13;
og de tilknyttede elementene?</translation>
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
        <translation>Er du sikker på at du vil tilbakestille tekstankeret på de valgte objekt(ene)?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Er du sikker på at du vil opprette romtegninger &#13;
fra DXF-laget:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Er du sikker på at du vil laste inn den valgte filen på nytt?</translation>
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
        <translation>Areal</translation>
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
        <translation>Areal brutto</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Areal netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Areal totalt</translation>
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
        <translation>Areal/omkrets</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Tildel</translation>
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
        <translation>Tildel symbol</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Tildel flere symboler...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Tildel det valgte rutenettet til rommene det klikkes på med penselen.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Tildel det valgte symbolet til et rom</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Tildelte arbeidsplaner</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Tildelt:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Tildeler</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Tildeling</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Tildelingsfeil!</translation>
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
        <translation>Assistentnavn</translation>
    </message>
    <message>
        <source>Assistant(s)</source>
        <translation>Assistent(er)</translation>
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
        <translation>Godta automatisk overskriving av en tidligere skrevet fil  -  Advarsel ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>Legg PDF automatisk i kundens dokumentmappe hvis den finnes. Ellers i databasemappen.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Velg automatisk det nye rommet etter tegning</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gj.sn. daglig tid</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrunnsfarge</translation>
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
        <translation>Basismodell(er)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basisarbeid</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/trim</translation>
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
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Bak</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation>Punktgrafikk</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Punktgrafikk (*.bmp)</translation>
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
        <translation>Fet</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Fet enkel</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Både basis- og trimarbeid</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Flytt fremst</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bla gjennom...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knapp</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knapp %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-innstillinger</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-innstillinger (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beregn målestokk</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Beregn lengde: Sett 1. punkt ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Beregn lengde: Sett neste punkt ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Beregn ny målestokk: Sett 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Beregn ny målestokk: Sett 2. punkt ... (på digitizeren)</translation>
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
        <translation>Kalibrering: Sett 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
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
        <translation>Tak</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Tak-id</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Taknavn</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midten</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Endre bakgrunn</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Endre farge(r) a&amp;utomatisk</translation>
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
        <translation>Endre bakgrunn</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Endre skrifttype</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Endre visningsmodus</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Endre tekstinfo på rom som ikke omfattes&#13;
av et "bestemt" utvalg nedenfor.</translation>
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
        <translation>Endre...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Endring av tegningsareal(er) ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Endring av tegningskvalitet ...</translation>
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
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Rengjøringsdager</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Rengjøringsrunde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Rengjøringsdager</translation>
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
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Lukk den valgte digitizerprofilen</translation>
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
        <translation>Farge</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Fargetildeling (automatisk)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Farge på/av</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Fargeforløp - fra valgte til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Fargeforløp - fra øverste til nederste element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Fargeforløp - fra øverste til valgte element</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Fargeforløp - fra øverste via valgte (referansepunkt) til nederste element</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Farger (F/B)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolonne(r)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolonne(r):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-port</translation>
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
        <translation>Kommentarer &amp; notater</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsett te&amp;gning</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopier - Merket tekst i PDF-leseren kan kopieres til utklippstavlen.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Kopier tegning til nivå</translation>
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
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost, basis</source>
        <translation>Kostnad, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kostnad, totalt</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kostnad, trim</translation>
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
        <translation>Opprett nytt rom</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Opprett rom med tegning fra det aktive DXF-laget med "lukkede polylinjer"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Opprett nytt nivå</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Opprette rom fra DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Nåværende</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Nåværende areal</translation>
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
        <translation>Kundebundet</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>SLETTING</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>SLETTING AV BAKGRUNNSGRAFIKKFIL</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>SLETTING AV GRAFIKK FOR DET MERKEDE I HOVEDTREET</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-tegning (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databiter</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Dato-id  (f.eks. 2010-07-08)</translation>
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
        <translation>Desimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Liste over standardskrifttyper</translation>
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
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Slett seksjon</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Sletting av merket grafikk</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Slette objekt?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Avdeling A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Avdeling B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Avdeling C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Avdeling D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Avdeling E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Avdeling F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Avdeling G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Avdeling H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Avdeling I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Avdeling J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Avdelinger, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivelse</translation>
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
        <translation>Tildeling av digitizerknapper</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>Digitizerprofilens ID-nummer</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Digitizerprofilens navn (dobbeltklikk for å velge en standardprofil)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizerinnstillinger</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Deaktiver</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Visning</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Visningsformat</translation>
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
        <translation>Vil du bruke endringene på de merkede rommene?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Vil du tildele symboler til alle merkede rom?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Vil du endre %1 merkede objekt(er) til: %2?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vil du beregne areal(er) for de merkede objekt(ene) på nytt?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Fest</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Fest ved siden av hovedtreet</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Fest til venstre for tegningen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Fest til høyre for tegningen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Fest igjen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Ikke kjør utvalg</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Ikke lagre endringene.</translation>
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
        <translation>Dørnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dobbel linje</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>Tegn &amp;linjer</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Te&amp;gn vegger</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tegning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Tegningsverktøy</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Tegningsnavn:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Tegningsegenskaper</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tegning/tegnforklaring</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flytkontroll for inndata</translation>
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
        <translation>Rediger</translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Rediger seksjon</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Rediger rutenett</translation>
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
        <translation>Aktiver</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Slå på komprimering for mindre filer (tidkrevende)</translation>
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
        <translation>Skriv inn navn</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Skriv søketekst her...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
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
        <translation>Feil i beregnet lengde</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Feil i målestokk</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Feil i seksjon</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Feil i zoom-%</translation>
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
        <translation>Feil!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Partall</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Eksempel</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Utelat arbeidsplan</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avslutt</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>Eksporter CAD-innstillinger</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>Eksporter CAD-innstillinger...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>Eksporter CAD-innstillinger</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>F&amp;ormater</translation>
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
        <translation>Fot</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Finn rom som hører til den merkede seksjonen</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Fastpunkt: Sett 1. punkt ... (på skjermen)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Fastpunkt: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Bytt bakgrunns- og forgrunnsfargene</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Etasje-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Etasje-ID(-er)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Etasjenavn</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Etasjenavn</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Gulvtype(r)</translation>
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
        <translation>Gulv-id</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Gulvmetoder</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Gulvnavn</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Gulvtype-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Gulvtypenavn</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flytkontroll</translation>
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
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>Mappen finnes IKKE !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>Mappen finnes og er OK</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Skrifttyper.....</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Team</translation>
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
        <translation>Ramme</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Rammefarge</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Rammestil</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Rammetykkelse</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Rammebredde</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledig:</translation>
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
        <translation>Frekvenser</translation>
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
        <translation>Frekvensprofil</translation>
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
        <translation>Fremtidig</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hent en standard digitizerprofil</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikkegenskaper</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rutenettstype</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rutenettstørrelse %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutenett</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Grupper/merk inspeksjoner etter</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Gruppering A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppering B</translation>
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
        <translation>Håndtrykk</translation>
    </message>
    <message>
        <source>Hardware (Dtr/Dsr)</source>
        <translation>Maskinvare (Dtr/Dsr)</translation>
    </message>
    <message>
        <source>Hardware (Rts/Cts)</source>
        <translation>Maskinvare (Rts/Cts)</translation>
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
        <translation>Overskriftsskrifttype</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Høyde (mm)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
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
        <translation>Hvor mange nivåer som skal være synlige</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygienenivåer</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygienisk romtype(r)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>ID-en finnes allerede!</translation>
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
        <translation>ISO-tekst 1</translation>
    </message>
    <message>
        <source>ISO Text 2</source>
        <translation>ISO-tekst 2</translation>
    </message>
    <message>
        <source>ISO Text 3</source>
        <translation>ISO-tekst 3</translation>
    </message>
    <message>
        <source>ISO Text 4</source>
        <translation>ISO-tekst 4</translation>
    </message>
    <message>
        <source>ISO Text 5</source>
        <translation>ISO-tekst 5</translation>
    </message>
    <message>
        <source>ISO Text 6</source>
        <translation>ISO-tekst 6</translation>
    </message>
    <message>
        <source>ISO Texts</source>
        <translation>ISO-tekster</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identifikasjon</translation>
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
        <translation>Britisk enhetssystem (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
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
        <translation>Importer CAD-innstillinger</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>Importer CAD-innstillinger...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>Importer CAD-innstillinger</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Importer systemdata</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Importer systemskrifttyper</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Importer systemmønstre</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Importer systemets romtekster</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Importer systemets seksjonsoppsett</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importere systemdata?</translation>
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
        <translation>Foran</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Ta med arbeidsplan</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Indeks/nummer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informasjon</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informasjon!</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisering</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiser</translation>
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
        <translation>Angi ny beregnet lengde i cm.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Angi ny målestokk</translation>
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
        <translation>Inspiser</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspeksjon</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspeksjonsresultat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspeksjonsresultat, godkjent/avvist</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Valg av inspeksjon</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspektør-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Inspektørnavn</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspektør(er)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruksjoner</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grensesnitt</translation>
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
        <translation>Inventar-id</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarnavn</translation>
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
        <translation>Inaktivitet kan ikke tildeles gjennom den valgte rutenettstypen.&#13;
Velg aktivitetsstatus som rutenettstype for denne tildelingen.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobbplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Felles pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Felles pgm.kode</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Lag %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Lag&amp;farge ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Lagets plassering</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lag</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leder-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Ledernavn</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Venstre knapp</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Tegnforklaring</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Lengde: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Nivånavn</translation>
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
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Lås/lås opp grafikk</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Låst grafikk</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Nederst til venstre</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Nederst til høyre</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Fabrikat</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>Lag PDF</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>Lag PDF (utskrivbar dokumentfil) av tegninger</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Lag en kopi av filen, og legg den i kundens databasemappe.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Lag rom fra DXF</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Rediger filnavnet manuelt før PDF-en lages</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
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
        <translation>Måleenhet:</translation>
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
        <translation>Metrisk enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Mikrotommer</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Engelske mil</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (tusendels tomme)</translation>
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
        <translation>Layout eller rapporttegning mangler</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Endre - Filen kan endres i programvare som kan skrive PDF.</translation>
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
        <translation>Musen over</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Flytt bak tegningen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flytt foran tegningen</translation>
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
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygieneprofil(er)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygieneprofiler</translation>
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
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Navn på rapport</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Ny skrifttype</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Ny seksjon</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nytt areal</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>Den nye beregnede lengden må være mellom 10 og 10000 cm.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 navn</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 navn</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Ingen justering</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Ingen ramme</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Ingen inspeksjon</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Ingen rom kunne lages: velg i treet nivået rommene skal ligge under.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ikke-spesifikk tekstinfo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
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
        <translation>Ikke standardskrifttype!</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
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
        <translation>Objektvalg</translation>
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
        <translation>Objekttype</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oddetall</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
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
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Åpne grafikkfil</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Åpne fil</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Åpner vinduet Forhåndsvisning</translation>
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
        <translation>Annen målestokk</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Annet arbeid, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Annet arbeid, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Annet arbeid, type 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Utendørs-id</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Utendørsnavn</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utendørsarbeid</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utendørs</translation>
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
        <translation>PDF-filer</translation>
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
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mønster</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Mønstertype</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Mønstertype X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Mønsteret kan ikke endres!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Mønsteregenskap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Mønstre</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Mønstre.....</translation>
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
        <translation>Gyldighetsperiode</translation>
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
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodisk/hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation>Tillatelser</translation>
    </message>
    <message>
        <source>Persons</source>
        <translation>Personer</translation>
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
        <translation>Pgm.-koder</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bilde</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Angi den "virkelige" størrelsen på en del av nivågrafikken,&#13;
og pek den deretter ut på skjermen (venstre/høyre eller topp/bunn)</translation>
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
        <translation>Pek på en rad med musen, og trykk på puckknappen som skal utføre den.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Plassering:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Symbolenes plassering når de tildeles rom.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentasjon</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Trykk Ctrl+%1 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Trykk Ctrl+1 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Trykk Ctrl+2 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Trykk Ctrl+3 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Trykk Ctrl+4 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Trykk Ctrl+5 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Trykk Ctrl+6 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Trykk Ctrl+7 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Trykk Ctrl+8 for å slå objektet av eller på</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Forhåndsvisning</translation>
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
        <translation>Forhånds&amp;visning ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Skriv ut seksjon (til PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Utskrivbar - PDF-filen kan skrives ut.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Skrevet ut med Kalvora, ver. # fra Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Skriver ut tegninger</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonell</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Program 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Program 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Program 1, prioritert</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Program 1, tekst</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Program 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Program 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Program 2, prioritert</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Program 2, tekst</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Program 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Program 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Program 3, prioritert</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, tekst</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programtekst 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programtekst 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programtekst 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programalternativ 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programalternativ 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programalternativ 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programkode</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programtype</translation>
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
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Kvalitets-id</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspeksjon</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Kvalitetsnavn</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Hurtigtilgang (lagret)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TILBAKESTILLING AV TEKSTANKER</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Tilfeldig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Tilfeldig - på alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Tilfeldig - på valgte</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Tilfeldig - på ikke-tildelte</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Leser ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Beregn nivå på nytt ved tildeling/fjerning</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Hent standard</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Siste/gjeldende</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Oppdater data</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Oppdater rutenettlisten og data</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Oppdater tegningen</translation>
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
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Fjern rutenett av den valgte typen fra rommene det klikkes på med penselen.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Fjern utvalget av bestemte arbeidsplaner.</translation>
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
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Tilbakestill farger til DXF</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Oppløsning</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Oppløsning: %1 lpi  </translation>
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
        <translation>Revisjons-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisjonsdato</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Høyre knapp</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Romgruppe(r)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Romgrupper</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Rominfo</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Rominfovindu</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Romstørrelse</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Romtekstoppsett</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Romtekster.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Tekster på romtegninger</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Rominfo</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Rominformasjon</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Romtekster</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Rom valgt til inspeksjon / inspisert</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Rom kunne ikke lages fra DXF-laget:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Det ble laget rom fra lagene:</translation>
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
        <translation>Flytt arbeidet til venstre.&#13;
&#13;
Kombinert med:&#13;
[Shift] for flytting av inventar&#13;
[Ctrl]   for flytting av gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytting av både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Flytt arbeidet til høyre.&#13;
&#13;
Kombinert med:&#13;
[Shift] for flytting av inventar&#13;
[Ctrl]   for flytting av gulv&#13;
&#13;
[Ctrl] + [Shift]  for flytting av både gulv og inventar</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Rotert (frarådes)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Linjal</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kjør utvalg</translation>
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
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Lagre alle endringer av innstillingene.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Lagre som standard</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Lagre objekt</translation>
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
        <translation>Målestokk</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Målestokk 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Skaler tegning</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skaler nivågrafikk</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Skaler valgt nivågrafikk</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Skaler etter arealmåling:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Skaler etter det merkede rommets areal:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Skaleringsfaktor</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>Målestokken må være mellom 1:25 og 1:5000</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Skaler det valgte etter prosent:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Skaler det valgte etter målestokksverdier:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Skaler valgte deler av tegningen</translation>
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
        <translation>Seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Seksjonsoppsett.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Seksjonsinfo</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Liste over seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Seksjonsoppsett</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Seksjonsnavn</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Seksjonsverktøy</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Seksjoner</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Velg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Velg "TabCon"-driver eller kommunikasjonsport</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Merk all&amp;e</translation>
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
        <translation>Velg assistent(er)</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Velg avdeling(er), type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Velg gulvtype(r)</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Velg hygienisk romtype(r)</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Velg inspektør(er)</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>Velg NIR-hygieneprofil(er)</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Velg kvalitetsprofil(er)</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Velg romgruppe(r)</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Velg serviceprofil(er)</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Velg arbeidsleder(e)</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Velg team</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Velg en målmappe</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Velg et filnavnformat</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Velg en objekttype:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Velg undertype til rutenettstypen</translation>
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
        <translation>Velg arbeidsplaner</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Valgt arbeidstype og rengjøringsrunde</translation>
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
        <translation>Valgte rom (på tegningen)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Flytt bakerst</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Sender opplysningene fra fanene Generelt og Avansert til den valgte COM-porten.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Separat alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Separat pgm.</translation>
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
        <translation>Serviceprofil(er)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-id</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicenavn</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Sett kalibrering</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Bruk fargetema %1</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Sett tilfeldige farger/mønstre på alle rutenett</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Sett tilfeldige farger/mønstre på det valgte rutenettet</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>Still inn følsomheten for digitizermusens bevegelser.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Flere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Skygge venstre</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Skygge høyre</translation>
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
        <translation>Kortnavn</translation>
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
        <translation>Vis ID</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Vis navn</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Vis bare ukeplanleggingsinfo ved bestemt filtrering</translation>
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
        <translation>Vis antall for hvert rutenettselement.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Vis antall på hvert rutenett</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Vis areal for hvert rutenettselement.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Vis areal på hvert rutenett</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Vis tildeling før inaktivitet</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Vis tom markering</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Vis inaktiv markering</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Vis info:</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Visningsmodus</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Vis synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Vis brukte / alle</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Viste data:</translation>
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
        <translation>Enkel fet</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkel linje</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Størrelse</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Størrelse %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Fest til &amp;rutenett</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Fest til &amp;hjelpelinjer</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Fest til rutenett</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Programvare (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Noen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mellomrom</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestemt for %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengjøring</translation>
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
        <translation>Std.-skrifttype</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbiter</translation>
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
        <translation>Undertype</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbeidsleder(e)</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Tilleggstid-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Tilleggstidsnavn</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Tilleggstid</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Systemdatafilen mangler!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systemrelasjon</translation>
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
        <translation>Team</translation>
    </message>
    <message>
        <source>Teams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Midlertidig navngitt etter det bestemte utvalget?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test av digitizerinnstillingene</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Tekst etter:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Tekst før:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Tekstinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Tekster, lange</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Tekster, delvis korte</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Tekster, korte</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 navn</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 navn</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>Oppsettet mangler; velg et fra listen.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>Navnet kan ikke være tomt!</translation>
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
        <translation>Skrifttypen "%1" kan ikke slettes: romteksten "%2" under "%3" bruker den.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Laget som de neste tildelte symbolene plasseres på.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>Bildet %1 kan ikke leses: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>Bildet kan ikke leses: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>Bildet er større enn %1 x %2 piksler.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Rapporten kan ikke være tom; velg en fra listen.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>Romtekstsettet "%1" kan ikke slettes: kunden "%2" bruker det.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Seksjonsoppsettet "%1" kan ikke slettes: seksjonen "%2" bruker det.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolenes størrelse når de tildeles rom.</translation>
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
        <translation>Ingen standardskrifttype er definert!</translation>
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
        <translation>Denne systemdatafilen mangler eller finnes ikke i mappen UserTemplate.&#13;
&#13;
Kontakt Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grd. gulvdager</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grd. inv.dager</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grundig
dager</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dager med grundig gulvrengjøring</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dager med grundig inventarrengjøring</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Grundig gulv</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Grundig gulv og inventar</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Grundig gulv eller inventar</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Grundig gulv eller inventar, delt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grundig arbeid på: (IKKE IMPLEMENTERT ENNÅ)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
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
        <translation>Tidsdetaljer</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tid, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tid, totalt</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tid, trim</translation>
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
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Til høyde</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Til bredde</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Bakerst</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>For ikke å overskrive data du kan ha endret,&#13;
legger denne importen systemdataene til dine nåværende data.&#13;
Derfor kan en eller flere data&#13;
forekomme dobbelt etter importen.&#13;
&#13;
Vil du fortsette importen av systemdata?</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Veksle</translation>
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
        <translation>Gjennomsiktig bakgrunnsfarge</translation>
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
        <translation>Trimrunder</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimarbeid</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 navn</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 navn</translation>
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
        <translation>Slå lag av og på for synlighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skaleringstype</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>Tildelingsmodus kan ikke brukes mens de synlige tegningsdelene går ut over "kunde".&#13;
&#13;
Endre de synlige tegningsnivåene i menyen [Vis] -&gt; [Synlige nivåer].</translation>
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
        <translation>Unik id  (lages automatisk)</translation>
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
        <translation>Ukjent</translation>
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
        <translation>Øverst til venstre</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Øverst til høyre</translation>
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
        <translation>Brukte/alle</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brukerdefinert</translation>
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
        <translation>Brukeren har IKKE TILLATELSE til å endre data</translation>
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
        <translation>Vis</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>Vis &amp;utskriftsseksjoner</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Vis bilde</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Vis utskriftsseksjoner (på/av)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Vis tegningens egenskaper</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Vis det valgte bildet i full størrelse.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Synlighet</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Synlig &amp;rutenett</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Synlige &amp;hjelpelinjer</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Synlige nivåer</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Synlig grafikk</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Synlige lag</translation>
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
        <translation>Volum</translation>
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
        <translation>Vegg</translation>
    </message>
    <message>
        <source>Wall Percentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Vegg-id</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Veggnavn</translation>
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
        <translation>Valg av ukeplan</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Ukeplanlegging</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visning av ukeplanlegging</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Bredde (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Vind.</translation>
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
        <translation>Vindu</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Vindus-id</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Vindusnavn</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbeidsplaner</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbeidsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Arbeidsplan X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbeidsplan(er)</translation>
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
        <translation>Filtervalg for arbeidstype</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-koordinater</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-verdi (cm)</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX cm.  (10-10000 cm.)</source>
        <translation>XXX cm.  (10-10000 cm.)</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation>Xon/Xoff-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-koordinater</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-verdi (cm)</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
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
        <translation>Zoom i&amp;nn</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>Zoom &amp;ut</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>Zoom til &amp;alt</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Zoom &amp;til valgte</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom inn</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom ut</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% må være mellom 1 og 5000 %</translation>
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
        <translation>[Låst]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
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
        <translation>[Sist brukt]</translation>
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
        <translation>[Ulåst]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østerrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgia</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spania</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Færøyene</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrike</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Tyskland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Grønland</translation>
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
        <translation>Italia</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Nord-Irland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Sveits</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England og Wales</translation>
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
        <translation>L</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>S</translation>
    </message>
    <message>
        <source>_CharDay_Thursday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Tuesday</source>
        <translation>T</translation>
    </message>
    <message>
        <source>_CharDay_Wednesday</source>
        <translation>O</translation>
    </message>
    <message>
        <source>_Char_Calculation_Area</source>
        <translation>A</translation>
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
        <translation>Snitt</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>fre</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>man</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lør</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>søn</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tir</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>ons</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lø</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sø</translation>
    </message>
    <message>
        <source>_DayShort_Thursday</source>
        <translation>To</translation>
    </message>
    <message>
        <source>_DayShort_Tuesday</source>
        <translation>Ti</translation>
    </message>
    <message>
        <source>_DayShort_Wednesday</source>
        <translation>On</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellomrengjøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Ettersynsrengjøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dager</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Måned</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellom</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Ettersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Uke</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillegg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vegg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Annenhver måned (6 ganger i året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Annen periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjerde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alt lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar lett, gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujevnt: inventar grundig, gulv lett</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundig</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_ShortID_14thday</source>
        <translation>14d</translation>
    </message>
    <message>
        <source>_ShortID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_ShortID_Light</source>
        <translation>Let</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Md</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Mel</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Ett</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Hov</translation>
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
        <translation>Uk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Gulv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventar: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Annethvert år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Annenhver måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Annenhver uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Hvert fjerde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Hvert femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>To ganger daglig</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To ganger i måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To ganger i uken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre ganger i året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Hver tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Hvert tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Hver sjette uke</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uke</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(tt:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(tt:)mm:ss</translation>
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
        <translation>timer</translation>
    </message>
    <message>
        <source>_TimeFormat_min</source>
        <translation>min</translation>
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
        <translation>Rengj</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Annet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kval</translation>
    </message>
    <message>
        <source>_WTShort_Service</source>
        <translation>Serv</translation>
    </message>
    <message>
        <source>_WTShort_Technical</source>
        <translation>Tekn</translation>
    </message>
    <message>
        <source>_WTShort_Window cleaning</source>
        <translation>Vindu</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Areal, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Areal, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Areal, produksjon snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produksjon snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produksjon snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produksjon, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produksjon, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produksjon, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produksjon, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbeidsareal, gjennomsnitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbeidsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbeidsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbeidsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbeid snitt, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbeid snitt, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbeid snitt, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskjell</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissett</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetasje-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetasje-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetasje-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetasjenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetasjenummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Bygnings-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Bygnings-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Bygnings-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Bygningsnavn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kunderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelingsrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- og metoderelatert</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbeidsplanrelatert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, arealbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tid, inkl. hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbasert</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbasert</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapittelidentifikasjon</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kostnad, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kostnad, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kostnad, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kostnad, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundegruppe-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundegruppe-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundegruppenavn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundegruppenummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kunde-ID og navn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kunde-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundenavn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenavn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasesti og -navn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, gulv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventar</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vegg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindu</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Gulvmetode, normal, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Gulvmetode, normal, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Gulvmetode, normal, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Gulvmetode, normal, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Gulvmetode, normal, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Gulvmetode, normal, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Gulvmetode, normal, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Gulvmetode, normal, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Gulvmetode, periodisk 1, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Gulvmetode, periodisk 1, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Gulvmetode, periodisk 2, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Gulvmetode, periodisk 2, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Gulvmetode, hovedrengjøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengjøring, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Gulvmetode, grundig, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Gulvmetode, grundig, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Gulvmetode, grundig, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Gulvmetode, grundig, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Gulvmetode, grundig, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Gulvmetode, grundig, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Gulvmetode, grundig, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Gulvmetode, grundig, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Gulvmetode, trim, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Gulvmetode, trim, metode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Gulvmetode, trim, metode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Gulvmetode, trim, metode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Gulvmetode, trim, metode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Gulvmetode, trim, metode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Gulvmetode, trim, metode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Gulvmetode, trim, metode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Gulvtype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, gulv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventar</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utendørsarbeid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilleggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vegg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindu</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Høyde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kode 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kode 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kode 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kode 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kode 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kode 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kode, hvilken som helst</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikasjon</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antall bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildereferanser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkjente inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Akseptprosent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antall inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Uferdige inspeksjoner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Avviste inspeksjoner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafikk</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås opp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygieneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygieneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygieneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på nivå</translation>
    </message>
    <message>
        <source>_list_Parameter, Persons</source>
        <translation>Personer</translation>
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
        <translation>Parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbeidsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbeidsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbeidsledere, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primært team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primært team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primært team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primært team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primært team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primært team, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, periode 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, periode 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tid, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tid, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tid, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbeid, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbeid, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbeid, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antall</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruter</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP lengde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruter</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>VP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>VP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>VP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>VP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>VP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>VP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>VP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>VP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>VP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>VP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>VP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>VP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>VP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>VP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>VP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>VP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>VP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>VP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>VP små ruter</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Veggprosent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Veggflate</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vindusprosent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbeidsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbeidsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbeidsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbeidsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbeidsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbeidsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbeidsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbeidsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbeidsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbeidsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbeidsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbeidsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbeidsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbeidsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbeidsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbeidsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbeidsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbeidsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbeidsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbeidsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbeidsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbeidsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbeidsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbeidsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbeidsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbeidsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbeidsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbeidsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbeidsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbeidsplan, hovedrengjøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbeidsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbeidsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbeidsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbeidsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbeidsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbeidsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbeidsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbeidsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbeidsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbeidsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbeidsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbeidsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbeidsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbeidsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbeidsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbeidsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbeidsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbeidsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbeidsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbeidsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbeidsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbeidsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbeidsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbeidsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbeidsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbeidsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbeidsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbeidsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbeidsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbeidsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbeidsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbeidsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbeidsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbeidsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbeidsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbeidsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbeidsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbeidsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbeidsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbeidsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbeidsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbeidsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbeidsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbeidsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbeidsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbeidsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbeidsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbeidsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbeidsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbeidsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbeidsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbeidsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbeidsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbeidsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbeidsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbeidsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbeidsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>og vis</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basismodell</translation>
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
        <translation>avdeling</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>gulvtype</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygienisk romtype</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygienisk romtype</translation>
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
        <translation>ingen</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>person</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>prioritert</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kvalitetsprofil</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>romgruppe</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofil</translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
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
        <translation>arbeidsplan</translation>
    </message>
</context>
</TS>
