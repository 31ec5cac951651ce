<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Total: %1</source>
        <translation>  Totaal: %1</translation>
    </message>
    <message>
        <source> %1 marked object(s)</source>
        <translation> %1 gemarkeerde object(en)</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation> Geen TabCon-stuurprogramma gevonden ...</translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation> Geen tablet aangesloten ...</translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation> Geen WinTab32-stuurprogramma gevonden ...</translation>
    </message>
    <message>
        <source>!! OBS OBS OBS !!&#13;
&#13;
You have marked a background graphics file. &#13;
&#13;
Are you sure that you want to delete this graphics file from your background?</source>
        <translation>!! LET OP LET OP LET OP !!&#13;
&#13;
U hebt een achtergrondafbeeldingsbestand gemarkeerd. &#13;
&#13;
Weet u zeker dat u dit afbeeldingsbestand uit de achtergrond wilt verwijderen?</translation>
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
        <translation>&amp;Toevoegen  ...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Sluiten</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Verwijderen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Be&amp;werken</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation>Gekozen laag/lagen &amp;in-/uitschakelen</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Bestanden</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation>&amp;Kader aan/uit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>He&amp;lp</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>Inde&amp;x</translation>
    </message>
    <message>
        <source>&amp;Next Room</source>
        <translation>&amp;Volgende ruimte</translation>
    </message>
    <message>
        <source>&amp;Pan Mode</source>
        <translation>&amp;Panmodus</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Room</source>
        <translation>Vo&amp;rige ruimte</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Af&amp;drukken ...</translation>
    </message>
    <message>
        <source>&amp;Reset Calibration</source>
        <translation>Kalibratie herstelle&amp;n</translation>
    </message>
    <message>
        <source>&amp;Reset Fixpoint</source>
        <translation>Vast pu&amp;nt herstellen</translation>
    </message>
    <message>
        <source>&amp;Room Info</source>
        <translation>Ruimte-i&amp;nfo</translation>
    </message>
    <message>
        <source>&amp;Set Calibration</source>
        <translation>Kalibra&amp;tie instellen</translation>
    </message>
    <message>
        <source>&amp;Set Fixpoint</source>
        <translation>Vast punt ze&amp;tten</translation>
    </message>
    <message>
        <source>&amp;Subtract Area</source>
        <translation>Oppervlak&amp;te aftrekken</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Beel&amp;d</translation>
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
        <translation>'%1' is geen geldig geheel getal</translation>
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
        <translation>(Indien aanwezig)  Specifieke werkplan(nen)/afdeling(en)</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 1 - Change report name on report?</source>
        <translation>(Indien aanwezig) Specifieke selectie, type 1 - Rapportnaam op rapport wijzigen?</translation>
    </message>
    <message>
        <source>(If any) Specific selection, type 2 - Change report name on report?</source>
        <translation>(Indien aanwezig) Specifieke selectie, type 2 - Rapportnaam op rapport wijzigen?</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 maand</translation>
    </message>
    <message>
        <source>1 week</source>
        <translation>1 week</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 weken</translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation>3 weken</translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation>300 dpi</translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation>4 weken</translation>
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
        <translation>Als filter op de getoonde rastergegevens is een specifieke selectie (%1) gekozen.&#13;
Wilt u de tekening tijdelijk naar de gekozen selectie (%2) noemen?</translation>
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
        <translation>Actief</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Actual period</source>
        <translation>Huidige periode</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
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
        <translation>Aanvullende info</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links uitlijnen</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts uitlijnen</translation>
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
        <translation>Alle bestanden (*.*)</translation>
    </message>
    <message>
        <source>Alt. or pgm.</source>
        <translation>Alt. of pgm.</translation>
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
        <translation>Alternatief id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternatieve naam</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Aantal</translation>
    </message>
    <message>
        <source>Angle: %1°</source>
        <translation>Hoek: %1°</translation>
    </message>
    <message>
        <source>Applying changes ...</source>
        <translation>Wijzigingen toepassen ...</translation>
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
        <translation>Weet u zeker dat u de tekeninggegevens (inclusief teksten) van alle gekozen niveaus in de hoofdboom wilt verwijderen?&#13;
De betrokken "ruimten" zijn grijsachtig gemarkeerd op de tekening.</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the graphics, marked on the drawing tabsheet?</source>
        <translation>Weet u zeker dat u de op het tabblad Tekening gemarkeerde afbeeldingen wilt verwijderen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete the texts from the selected object(s)?</source>
        <translation>Weet u zeker dat u de teksten van de gekozen object(en) wilt verwijderen?</translation>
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
        <translation>Weet u zeker dat u dit object&#13;
en de gekoppelde elementen wilt verwijderen?</translation>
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
        <translation>Weet u zeker dat u het tekstanker van de gekozen object(en) wilt herstellen?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation>Weet u zeker dat u ruimtetekeningen wilt maken &#13;
uit de DXF-laag:</translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation>Weet u zeker dat u het gekozen bestand opnieuw wilt laden?</translation>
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
        <translation>Oppervlakte</translation>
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
        <translation>Oppervlakte bruto</translation>
    </message>
    <message>
        <source>Area netto</source>
        <translation>Oppervlakte netto</translation>
    </message>
    <message>
        <source>Area total</source>
        <translation>Oppervlakte totaal</translation>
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
        <translation>Oppervlakte/omtrek</translation>
    </message>
    <message>
        <source>Assign</source>
        <translation>Toewijzen</translation>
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
        <translation>Symbool toewijzen</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Meerdere symbolen toewijzen...</translation>
    </message>
    <message>
        <source>Assign selected grid to the rooms clicked on by the brush.</source>
        <translation>Gekozen raster toewijzen aan de ruimten waarop met het penseel wordt geklikt.</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation>Gekozen symbool aan een ruimte toewijzen</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation>Toegewezen werkplannen</translation>
    </message>
    <message>
        <source>Assigned:</source>
        <translation>Toegewezen:</translation>
    </message>
    <message>
        <source>Assigning</source>
        <translation>Toewijzen</translation>
    </message>
    <message>
        <source>Assignment</source>
        <translation>Toewijzing</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation>Toewijzingsfout!</translation>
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
        <translation>Naam assistent</translation>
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
        <translation>Overschrijven van een eerder geschreven bestand automatisch accepteren  -  Waarschuwing ! </translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic place PDF in customers document folder, if any. Otherwise in database folder.</source>
        <translation>PDF automatisch in de documentmap van de klant plaatsen, indien aanwezig. Anders in de databasemap.</translation>
    </message>
    <message>
        <source>Automatically select new room after drawing</source>
        <translation>Nieuwe ruimte na de tekening automatisch kiezen</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gem. dagelijkse tijd</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gemiddelde dagelijkse kosten</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gemiddelde dagelijkse tijd</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Achtergrondkleur</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Basis</translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>Basis Model(s)</source>
        <translation>Basismodel(len)</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation>Basiswerk</translation>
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
        <translation>Baudsnelheid</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>Erachter</translation>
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
        <translation>Vet</translation>
    </message>
    <message>
        <source>Bold single</source>
        <translation>Vet enkel</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation>Zowel basis- als trimwerk</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Naar voorgrond</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Bladeren...</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Gebouw</translation>
    </message>
    <message>
        <source>Building ID</source>
        <translation>Gebouw-ID</translation>
    </message>
    <message>
        <source>Building Name</source>
        <translation>Gebouwnaam</translation>
    </message>
    <message>
        <source>Button</source>
        <translation>Knop</translation>
    </message>
    <message>
        <source>Button %1</source>
        <translation>Knop %1</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation>CAD-opties</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation>CAD-opties (Kalvora) (*.opt)</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Schaal berekenen</translation>
    </message>
    <message>
        <source>Calculate length: Set 1st point ...</source>
        <translation>Lengte berekenen: zet het 1e punt ...</translation>
    </message>
    <message>
        <source>Calculate length: Set next point ...</source>
        <translation>Lengte berekenen: zet het volgende punt ...</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 1st point ... (on the digitizer)</source>
        <translation>Nieuwe schaal berekenen: zet het 1e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Calculate new scale: Set 2nd point ... (on the digitizer)</source>
        <translation>Nieuwe schaal berekenen: zet het 2e punt ... (op de digitizer)</translation>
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
        <translation>Kalibratie: zet het 1e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibratie: zet het 2e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuleren</translation>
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
        <translation>Plafond</translation>
    </message>
    <message>
        <source>Ceiling Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ceiling id</source>
        <translation>Plafond-id</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Plafondnaam</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>Centimeters</source>
        <translation>Centimeter</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation>Kleur(en) a&amp;utomatisch wijzigen</translation>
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
        <translation>Achtergrond wijzigen</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Lettertype wijzigen</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change show mode</source>
        <translation>Weergavemodus wijzigen</translation>
    </message>
    <message>
        <source>Change text info on rooms, not within&#13;
the scope of a "Specific" selection below.</source>
        <translation>Tekstinfo wijzigen van ruimten die niet onder&#13;
een "specifieke" selectie hieronder vallen.</translation>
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
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Changing drawing area(s) ...</source>
        <translation>Oppervlakte(s) van de tekening wijzigen ...</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation>Kwaliteit van de tekening wijzigen ...</translation>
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
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Schoonmaak</translation>
    </message>
    <message>
        <source>Cleaning Days</source>
        <translation>Schoonmaakdagen</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation>Schoonmaakronde</translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Schoonmaakdagen</translation>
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
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Het gekozen digitizerprofiel sluiten</translation>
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
        <translation>Kleur</translation>
    </message>
    <message>
        <source>Color Assignment (Automatic)</source>
        <translation>Kleurtoewijzing (automatisch)</translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation>Kleur aan/uit</translation>
    </message>
    <message>
        <source>Color Range - From Selected To Bottom Item</source>
        <translation>Kleurverloop - van gekozen naar onderste item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Bottom Item</source>
        <translation>Kleurverloop - van bovenste naar onderste item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item To Selected</source>
        <translation>Kleurverloop - van bovenste naar gekozen item</translation>
    </message>
    <message>
        <source>Color Range - From Top Item, Via Selected (Reference Point), To Bottom Item</source>
        <translation>Kleurverloop - van bovenste via gekozen (referentiepunt) naar onderste item</translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation>Kleuren (V/A)</translation>
    </message>
    <message>
        <source>Column(s)</source>
        <translation>Kolom(men)</translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation>Kolom(men):</translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation>COM-poort</translation>
    </message>
    <message>
        <source>Comma count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>Comment/Note</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Opmerkingen &amp; notities</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Te&amp;kening voortzetten</translation>
    </message>
    <message>
        <source>Copy - Marked text in PDF-reader can be copied to clipboard.</source>
        <translation>Kopiëren - Gemarkeerde tekst in de PDF-lezer kan naar het klembord worden gekopieerd.</translation>
    </message>
    <message>
        <source>Copy Drawing To Level</source>
        <translation>Tekening naar niveau kopiëren</translation>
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
        <translation>Kosten, basis</translation>
    </message>
    <message>
        <source>Cost, total</source>
        <translation>Kosten, totaal</translation>
    </message>
    <message>
        <source>Cost, trim</source>
        <translation>Kosten, trim</translation>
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
        <translation>Nieuwe ruimte maken</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation>Ruimten met tekening maken uit de actieve DXF-laag met "gesloten polylijnen"</translation>
    </message>
    <message>
        <source>CreateNewLevel</source>
        <translation>Nieuw niveau maken</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Ruimten maken uit DXF</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation>Cts-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation>Huidige oppervlakte</translation>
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
        <translation>Klant</translation>
    </message>
    <message>
        <source>Customer Bound</source>
        <translation>Klantgebonden</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Klant-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Klanten</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation>VERWIJDEREN</translation>
    </message>
    <message>
        <source>DELETING BACKGROUND GRAPHICS FILE</source>
        <translation>ACHTERGRONDAFBEELDINGSBESTAND VERWIJDEREN</translation>
    </message>
    <message>
        <source>DELETING MAINTREE MARKED RELATED GRAPHICS</source>
        <translation>AFBEELDINGEN VAN DE IN DE HOOFDBOOM GEMARKEERDE NIVEAUS VERWIJDEREN</translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation>DXF-tekening (*.DXF)</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databits</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Datum-id  (bijv. 2010-07-08)</translation>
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
        <translation>Decimeter</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standaard</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation>Lijst met standaardlettertypen</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Sectie verwijderen</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting Marked Graphics</source>
        <translation>Gemarkeerde afbeeldingen verwijderen</translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation>Object verwijderen?</translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Afdeling A</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Afdeling B</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Afdeling C</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Afdeling D</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Afdeling E</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Afdeling F</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Afdeling G</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Afdeling H</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Afdeling I</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Afdeling J</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelingen</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation>Afdelingen, type %1</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Omschrijving</translation>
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
        <translation>Toewijzing van digitizerknoppen</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation>ID-nummer van het digitizerprofiel</translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation>Naam van het digitizerprofiel (dubbelklik om een standaardprofiel te kiezen)</translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation>Digitizerinstellingen</translation>
    </message>
    <message>
        <source>Disable</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Weergave</translation>
    </message>
    <message>
        <source>Display Format</source>
        <translation>Weergaveformaat</translation>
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
        <translation>Wilt u de wijzigingen toepassen op de gemarkeerde ruimten?</translation>
    </message>
    <message>
        <source>Do you want to assign symbols to all marked rooms?</source>
        <translation>Wilt u symbolen toewijzen aan alle gemarkeerde ruimten?</translation>
    </message>
    <message>
        <source>Do you want to change %1 marked object(s) to: %2?</source>
        <translation>Wilt u %1 gemarkeerde object(en) wijzigen in: %2?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Wilt u de oppervlakte(s) van de gemarkeerde object(en) opnieuw berekenen?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation>Koppelen</translation>
    </message>
    <message>
        <source>Dock Beside Main Tree</source>
        <translation>Naast de hoofdboom koppelen</translation>
    </message>
    <message>
        <source>Dock Left Of Drawing</source>
        <translation>Links van de tekening koppelen</translation>
    </message>
    <message>
        <source>Dock Right Of Drawing</source>
        <translation>Rechts van de tekening koppelen</translation>
    </message>
    <message>
        <source>Dock again</source>
        <translation>Opnieuw koppelen</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Selectie niet uitvoeren</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Wijzigingen niet opslaan.</translation>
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
        <translation>Deurnr.</translation>
    </message>
    <message>
        <source>Double line</source>
        <translation>Dubbele lijn</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Concept</translation>
    </message>
    <message>
        <source>Draw &amp;Lines</source>
        <translation>&amp;Lijnen tekenen</translation>
    </message>
    <message>
        <source>Draw &amp;Walls</source>
        <translation>Wanden te&amp;kenen</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tekening</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation>Tekeninghulpmiddelen</translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation>Naam tekening:</translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation>Eigenschappen tekening</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tekening/legenda</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation>Dsr-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-stroombesturing invoer</translation>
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
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>Edit Section</source>
        <translation>Sectie bewerken</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit grid</source>
        <translation>Raster bewerken</translation>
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
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable compression for smaller files (time-consuming)</source>
        <translation>Compressie inschakelen voor kleinere bestanden (tijdrovend)</translation>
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
        <translation>Naam invoeren</translation>
    </message>
    <message>
        <source>Enter search text here...</source>
        <translation>Voer hier de zoektekst in...</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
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
        <translation>Fout in berekende lengte</translation>
    </message>
    <message>
        <source>Error in scale</source>
        <translation>Fout in schaal</translation>
    </message>
    <message>
        <source>Error in section</source>
        <translation>Fout in sectie</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation>Fout in zoom-%</translation>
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
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Even</translation>
    </message>
    <message>
        <source>Example</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation>Werkplan uitsluiten</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation>CAD-opties exporteren</translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation>CAD-opties exporteren...</translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation>CAD-opties exporteren</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation>Externe tekeningen</translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation>&amp;Opmaak</translation>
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
        <translation>Voet</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Bestandsnaam</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Ruimten van de gemarkeerde sectie zoeken</translation>
    </message>
    <message>
        <source>Fixpoint: Set 1st point ... (on the screen)</source>
        <translation>Vast punt: zet het 1e punt ... (op het scherm)</translation>
    </message>
    <message>
        <source>Fixpoint: Set 2nd point ... (on the digitizer)</source>
        <translation>Vast punt: zet het 2e punt ... (op de digitizer)</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Achtergrond- en voorgrondkleur omwisselen</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Floor ID</source>
        <translation>Verdieping-ID</translation>
    </message>
    <message>
        <source>Floor ID(s)</source>
        <translation>Verdieping-ID('s)</translation>
    </message>
    <message>
        <source>Floor Name</source>
        <translation>Naam verdieping</translation>
    </message>
    <message>
        <source>Floor Name(s)</source>
        <translation>Naam/namen verdieping</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Floor Type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>Floor Type(s)</source>
        <translation>Vloertype(n)</translation>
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
        <translation>Vloer-id</translation>
    </message>
    <message>
        <source>Floor methods</source>
        <translation>Vloermethoden</translation>
    </message>
    <message>
        <source>Floor name</source>
        <translation>Vloernaam</translation>
    </message>
    <message>
        <source>Floor type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>Floor type id</source>
        <translation>Vloertype-id</translation>
    </message>
    <message>
        <source>Floor type name</source>
        <translation>Naam vloertype</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Stroombesturing</translation>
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
        <translation>Map</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation>De map bestaat NIET !!!</translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation>De map bestaat en is in orde</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Lettertypen</translation>
    </message>
    <message>
        <source>Fonts.....</source>
        <translation>Lettertypen.....</translation>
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
        <translation>Kader</translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation>Kaderkleur</translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation>Kaderstijl</translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation>Kaderdikte</translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation>Kaderbreedte</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Vrij:</translation>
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
        <translation>Frequenties</translation>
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
        <translation>Frequentieprofiel</translation>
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
        <translation>Toekomstig</translation>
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
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Een standaard digitizerprofiel ophalen</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Eigenschappen afbeeldingen</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Grid Type</source>
        <translation>Rastertype</translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation>Rastergrootte %1</translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rasters</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation>Inspecties groeperen/markeren op</translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation>Groepering A</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Groepering B</translation>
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
        <translation>Lettertype kop</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation>Hoogte (mm)</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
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
        <translation>Hoeveel niveaus zichtbaar moeten zijn</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiëneniveaus</translation>
    </message>
    <message>
        <source>Hygienic Room Type(s)</source>
        <translation>Hygiënisch ruimtetype(n)</translation>
    </message>
    <message>
        <source>Hygienic Room Types</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporteren ...</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation>De ID bestaat al!</translation>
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
        <translation>ISO-teksten</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Id</translation>
    </message>
    <message>
        <source>Identification</source>
        <translation>Identificatie</translation>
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
        <translation>Imperiaal stelsel (In/Ft/Yd/Sq Ft/Sq Yd)</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation>CAD-opties importeren</translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation>CAD-opties importeren...</translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation>CAD-opties importeren</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation>Systeemgegevens importeren</translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation>Systeemlettertypen importeren</translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation>Systeempatronen importeren</translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation>Systeemruimteteksten importeren</translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation>Systeemsectielay-outs importeren</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Systeemgegevens importeren?</translation>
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
        <translation>Ervoor</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Inch</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation>Werkplan opnemen</translation>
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
        <translation>Index/nummer</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informatie!</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation>Initialisatie</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialiseren</translation>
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
        <translation>Nieuwe berekende lengte in cm invoeren.</translation>
    </message>
    <message>
        <source>Input new scale</source>
        <translation>Nieuwe schaal invoeren</translation>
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
        <translation>Inspecteren</translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspectie</translation>
    </message>
    <message>
        <source>Inspection Result</source>
        <translation>Inspectieresultaat</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation>Inspectieresultaat, goedgekeurd/afgekeurd</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Inspectiekeuze</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>Inspector ID</source>
        <translation>Inspecteur-ID</translation>
    </message>
    <message>
        <source>Inspector Name</source>
        <translation>Naam inspecteur</translation>
    </message>
    <message>
        <source>Inspector(s)</source>
        <translation>Inspecteur(s)</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instructies</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Interface</translation>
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
        <translation>Inventaris</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inventory id</source>
        <translation>Inventaris-id</translation>
    </message>
    <message>
        <source>Inventory name</source>
        <translation>Inventarisnaam</translation>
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
        <translation>Inactiviteit kan niet worden toegewezen via het gekozen rastertype.&#13;
Kies de activiteitsstatus als rastertype voor deze toewijzing.</translation>
    </message>
    <message>
        <source>Jobplan ID</source>
        <translation>Jobplan-ID</translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gezamenlijk pgm.</translation>
    </message>
    <message>
        <source>Joint pgm.code</source>
        <translation>Gezamenlijke pgm.code</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation>Laag %1</translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation>Laag&amp;kleur ...</translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation>Positie van de laag</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Lagen</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Lay-out</translation>
    </message>
    <message>
        <source>Leader ID</source>
        <translation>Leider-ID</translation>
    </message>
    <message>
        <source>Leader Name</source>
        <translation>Naam leider</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Linkerknop</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Legenda</translation>
    </message>
    <message>
        <source>Length: %1</source>
        <translation>Lengte: %1</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation>Niveauafbeeldingen</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation>Niveaunamen</translation>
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
        <translation>Laden...</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation>Afbeeldingen vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Vergrendeld</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation>Vergrendelde afbeeldingen</translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower Left</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>Lower Right</source>
        <translation>Rechtsonder</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Machine</translation>
    </message>
    <message>
        <source>Make</source>
        <translation>Merk</translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation>PDF maken</translation>
    </message>
    <message>
        <source>Make PDF (Printable Document File) Of Drawings</source>
        <translation>PDF (afdrukbaar documentbestand) van tekeningen maken</translation>
    </message>
    <message>
        <source>Make an copy of the file and place it in the customer database folder.</source>
        <translation>Een kopie van het bestand maken en in de databasemap van de klant plaatsen.</translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation>Ruimten maken uit DXF</translation>
    </message>
    <message>
        <source>Manually edit the filename before the PDF is generated</source>
        <translation>Bestandsnaam handmatig bewerken voordat de PDF wordt gemaakt</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Markering</translation>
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
        <translation>Maateenheid:</translation>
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
        <translation>Metrisch stelsel (cm/m/m2)</translation>
    </message>
    <message>
        <source>Microinches</source>
        <translation>Micro-inch</translation>
    </message>
    <message>
        <source>Miles</source>
        <translation>Mijlen</translation>
    </message>
    <message>
        <source>Millimeters</source>
        <translation>Millimeter</translation>
    </message>
    <message>
        <source>Mils</source>
        <translation>Mil (duizendste inch)</translation>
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
        <translation>Lay-out of rapporttekening ontbreekt</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Wijzigen - Het bestand kan worden gewijzigd in software die PDF kan schrijven.</translation>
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
        <translation>Muis erboven</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Omlaag</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Omhoog</translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation>Achter de tekening plaatsen</translation>
    </message>
    <message>
        <source>Move down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Voor de tekening plaatsen</translation>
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
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>NIR Hygiene Profile(s)</source>
        <translation>NIR-hygiëneprofiel(en)</translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation>NIR-hygiëneprofielen</translation>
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
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation>Naam op rapport</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Font</source>
        <translation>Nieuw lettertype</translation>
    </message>
    <message>
        <source>New Section</source>
        <translation>Nieuwe sectie</translation>
    </message>
    <message>
        <source>New area</source>
        <translation>Nieuwe oppervlakte</translation>
    </message>
    <message>
        <source>New calculated length must be between 10 and 10000 cm.</source>
        <translation>De nieuwe berekende lengte moet tussen 10 en 10000 cm liggen.</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>Nm-1 ID</source>
        <translation>Nm-1 ID</translation>
    </message>
    <message>
        <source>Nm-1 Name</source>
        <translation>Nm-1 naam</translation>
    </message>
    <message>
        <source>Nm-2 ID</source>
        <translation>Nm-2 ID</translation>
    </message>
    <message>
        <source>Nm-2 Name</source>
        <translation>Nm-2 naam</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Geen uitlijning</translation>
    </message>
    <message>
        <source>No frame</source>
        <translation>Geen kader</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation>Geen inspectie</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Er konden geen ruimten worden gemaakt: kies in de boom het niveau waaronder de ruimten komen.</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Niet-specifieke tekstinfo</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>Norm:</source>
        <translation>Norm:</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normaal</translation>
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
        <translation>Geen standaardlettertype!</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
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
        <translation>Object</translation>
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
        <translation>Objectkeuze</translation>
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
        <translation>Objecttype</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Odd</source>
        <translation>Oneven</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Uit</translation>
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
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation>Afbeeldingsbestand openen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Bestand openen</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Opent het venster Afdrukvoorbeeld</translation>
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
        <translation>Andere schaal</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Ander werk, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Ander werk, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Ander werk, type 3</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor id</source>
        <translation>Buiten-id</translation>
    </message>
    <message>
        <source>Outdoor name</source>
        <translation>Buitennaam</translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Buitenwerk</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Buiten</translation>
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
        <translation>PDF-bestanden</translation>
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
        <translation>Pariteit</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Patroon</translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation>Patroontype</translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation>Patroontype X</translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation>Het patroon kan niet worden gewijzigd!</translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation>Patrooneigenschap</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Patronen</translation>
    </message>
    <message>
        <source>Patterns.....</source>
        <translation>Patronen.....</translation>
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
        <translation>Geldigheidsperiode</translation>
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
        <translation>Periodiek 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodiek 2</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation>Periodiek/voorjaarsschoonmaak</translation>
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
        <translation>Machtigingen</translation>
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
        <translation>Pgm.-codes</translation>
    </message>
    <message>
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Pictogram</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Voer de "echte" grootte in van een deel van de niveauafbeeldingen&#13;
en wijs het daarna aan op het scherm (links/rechts of boven/onder)</translation>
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
        <translation>Wijs met de muis een rij aan en druk op de puckknop die deze moet uitvoeren.</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation>Positie:</translation>
    </message>
    <message>
        <source>Positioning</source>
        <translation>Plaatsing</translation>
    </message>
    <message>
        <source>Positioning the symbols on assigning them to rooms.</source>
        <translation>Plaatsing van de symbolen bij het toewijzen aan ruimten.</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Presentation</source>
        <translation>Presentatie</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation>Druk op Ctrl+%1 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+1 to enable or disable object</source>
        <translation>Druk op Ctrl+1 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+2 to enable or disable object</source>
        <translation>Druk op Ctrl+2 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+3 to enable or disable object</source>
        <translation>Druk op Ctrl+3 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+4 to enable or disable object</source>
        <translation>Druk op Ctrl+4 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+5 to enable or disable object</source>
        <translation>Druk op Ctrl+5 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+6 to enable or disable object</source>
        <translation>Druk op Ctrl+6 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+7 to enable or disable object</source>
        <translation>Druk op Ctrl+7 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Press Ctrl+8 to enable or disable object</source>
        <translation>Druk op Ctrl+8 om het object in of uit te schakelen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Voorbeeld</translation>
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
        <translation>Afdruk&amp;voorbeeld ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation>Sectie afdrukken (naar PDF)</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Afdrukbaar - Het PDF-bestand kan worden afgedrukt.</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Afgedrukt met Kalvora, versie # van Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Drukt tekeningen af</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Percentage</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Professioneel</translation>
    </message>
    <message>
        <source>Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program 1</source>
        <translation>Programma 1</translation>
    </message>
    <message>
        <source>Program 1, alt.</source>
        <translation>Programma 1, alt.</translation>
    </message>
    <message>
        <source>Program 1, prioritized</source>
        <translation>Programma 1, met voorrang</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Programma 1, tekst</translation>
    </message>
    <message>
        <source>Program 2</source>
        <translation>Programma 2</translation>
    </message>
    <message>
        <source>Program 2, alt.</source>
        <translation>Programma 2, alt.</translation>
    </message>
    <message>
        <source>Program 2, prioritized</source>
        <translation>Programma 2, met voorrang</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Programma 2, tekst</translation>
    </message>
    <message>
        <source>Program 3</source>
        <translation>Programma 3</translation>
    </message>
    <message>
        <source>Program 3, alt.</source>
        <translation>Programma 3, alt.</translation>
    </message>
    <message>
        <source>Program 3, prioritized</source>
        <translation>Programma 3, met voorrang</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Programma 3, tekst</translation>
    </message>
    <message>
        <source>Program Text 1</source>
        <translation>Programmatekst 1</translation>
    </message>
    <message>
        <source>Program Text 2</source>
        <translation>Programmatekst 2</translation>
    </message>
    <message>
        <source>Program Text 3</source>
        <translation>Programmatekst 3</translation>
    </message>
    <message>
        <source>Program alternative 1</source>
        <translation>Programma-alternatief 1</translation>
    </message>
    <message>
        <source>Program alternative 2</source>
        <translation>Programma-alternatief 2</translation>
    </message>
    <message>
        <source>Program alternative 3</source>
        <translation>Programma-alternatief 3</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programmacode</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation>Programmatype</translation>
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
        <translation>Protocol</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile(s)</source>
        <translation>Kwaliteitsprofiel(en)</translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kwaliteitsprofielen</translation>
    </message>
    <message>
        <source>Quality id</source>
        <translation>Kwaliteits-id</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kwaliteitsinspectie</translation>
    </message>
    <message>
        <source>Quality name</source>
        <translation>Kwaliteitsnaam</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Access (Saved)</source>
        <translation>Snelle toegang (opgeslagen)</translation>
    </message>
    <message>
        <source>RESETTING TEXT ANCHOR</source>
        <translation>TEKSTANKER HERSTELLEN</translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Random - On All</source>
        <translation>Willekeurig - op alle</translation>
    </message>
    <message>
        <source>Random - On Selected</source>
        <translation>Willekeurig - op gekozen</translation>
    </message>
    <message>
        <source>Random - On Unassigned</source>
        <translation>Willekeurig - op niet-toegewezen</translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Lezen ... %1</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Niveau herberekenen bij toewijzen/verwijderen</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation>Standaard terugzetten</translation>
    </message>
    <message>
        <source>Recent/Present</source>
        <translation>Recent/huidig</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message>
        <source>Refresh data</source>
        <translation>Gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Refresh grid list and data</source>
        <translation>Rasterlijst en gegevens vernieuwen</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation>Tekening vernieuwen</translation>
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
        <translation>Opnieuw laden</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Raster van het gekozen type verwijderen uit de ruimten waarop met het penseel wordt geklikt.</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Selectie van specifieke werkplannen opheffen.</translation>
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
        <translation>Rapportnaam</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Kleuren terugzetten naar DXF</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>Resolution: %1 lpi  </source>
        <translation>Resolutie: %1 lpi  </translation>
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
        <translation>Revisie-ID</translation>
    </message>
    <message>
        <source>Revisiondate</source>
        <translation>Revisiedatum</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Rechterknop</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Ruimte</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>Room Group(s)</source>
        <translation>Ruimtegroep(en)</translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Ruimtegroepen</translation>
    </message>
    <message>
        <source>Room Info</source>
        <translation>Ruimte-info</translation>
    </message>
    <message>
        <source>Room Info Window</source>
        <translation>Ruimte-infovenster</translation>
    </message>
    <message>
        <source>Room Size</source>
        <translation>Ruimtegrootte</translation>
    </message>
    <message>
        <source>Room Text Layous</source>
        <translation>Lay-outs ruimtetekst</translation>
    </message>
    <message>
        <source>Room Texts.....</source>
        <translation>Ruimteteksten.....</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Teksten op de ruimtetekening</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation>Ruimte-info</translation>
    </message>
    <message>
        <source>Room information</source>
        <translation>Ruimte-informatie</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Ruimteteksten</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms Selected For Inspection / Inspected</source>
        <translation>Voor inspectie gekozen / geïnspecteerde ruimten</translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation>Er konden geen ruimten worden gemaakt uit de DXF-laag:</translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation>Er zijn ruimten gemaakt uit de lagen:</translation>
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
        <translation>Het werk naar links verschuiven.&#13;
&#13;
In combinatie met:&#13;
[Shift] voor het verschuiven van de inventaris&#13;
[Ctrl]   voor het verschuiven van de vloer&#13;
&#13;
[Ctrl] + [Shift]  voor het verschuiven van vloer en inventaris</translation>
    </message>
    <message>
        <source>Rotate the work right.&#13;
&#13;
Combined with:&#13;
[Shift] for rotation of inventory&#13;
[Ctrl]   for rotation of floor&#13;
&#13;
[Ctrl] + [Shift]  for rotation of both floor and inventory</source>
        <translation>Het werk naar rechts verschuiven.&#13;
&#13;
In combinatie met:&#13;
[Shift] voor het verschuiven van de inventaris&#13;
[Ctrl]   voor het verschuiven van de vloer&#13;
&#13;
[Ctrl] + [Shift]  voor het verschuiven van vloer en inventaris</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Gedraaid (niet aan te raden)</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation>Rts-stroombesturing invoer</translation>
    </message>
    <message>
        <source>Ruler</source>
        <translation>Liniaal</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Selectie uitvoeren</translation>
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
        <translation>Opslaan</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation>Alle wijzigingen van de optiewaarden opslaan.</translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation>Opslaan als standaard</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Object opslaan</translation>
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
        <translation>Schaal</translation>
    </message>
    <message>
        <source>Scale 1:XXX  (25-5000)</source>
        <translation>Schaal 1:XXX  (25-5000)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation>Tekening schalen</translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Niveauafbeeldingen schalen</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation>Gekozen niveauafbeeldingen schalen</translation>
    </message>
    <message>
        <source>Scale by area measurement:</source>
        <translation>Schalen op oppervlaktemeting:</translation>
    </message>
    <message>
        <source>Scale by marked room area:</source>
        <translation>Schalen op oppervlakte van de gemarkeerde ruimte:</translation>
    </message>
    <message>
        <source>Scale factor</source>
        <translation>Schaalfactor</translation>
    </message>
    <message>
        <source>Scale must be between 1:25 and 1:5000</source>
        <translation>De schaal moet tussen 1:25 en 1:5000 liggen</translation>
    </message>
    <message>
        <source>Scale selected by procentage:</source>
        <translation>Selectie schalen op percentage:</translation>
    </message>
    <message>
        <source>Scale selected by scale values:</source>
        <translation>Selectie schalen op schaalwaarden:</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation>Gekozen delen van de tekening schalen</translation>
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
        <translation>Sectielay-outs</translation>
    </message>
    <message>
        <source>Section Layouts.....</source>
        <translation>Sectielay-outs.....</translation>
    </message>
    <message>
        <source>Section info</source>
        <translation>Sectie-info</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation>Lijst met sectielay-outs</translation>
    </message>
    <message>
        <source>Section layouts</source>
        <translation>Sectielay-outs</translation>
    </message>
    <message>
        <source>Section name</source>
        <translation>Sectienaam</translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation>Sectiegereedschap</translation>
    </message>
    <message>
        <source>Sections</source>
        <translation>Secties</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiezen</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation>Selecteer het "TabCon"-stuurprogramma of de communicatiepoort</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alles selecteren</translation>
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
        <translation>Assistent(en) kiezen</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Department(s), Type %1</source>
        <translation>Afdeling(en) kiezen, type %1</translation>
    </message>
    <message>
        <source>Select Floor Type(s)</source>
        <translation>Vloertype(n) kiezen</translation>
    </message>
    <message>
        <source>Select Hygienic Room Type(s)</source>
        <translation>Hygiënisch ruimtetype(n) kiezen</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Inspector(s)</source>
        <translation>Inspecteur(s) kiezen</translation>
    </message>
    <message>
        <source>Select NIR Hygine Profile(s)</source>
        <translation>NIR-hygiëneprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Quality Profile(s)</source>
        <translation>Kwaliteitsprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Room Group(s)</source>
        <translation>Ruimtegroep(en) kiezen</translation>
    </message>
    <message>
        <source>Select Service Profile(s)</source>
        <translation>Serviceprofiel(en) kiezen</translation>
    </message>
    <message>
        <source>Select Supervisor(s)</source>
        <translation>Leidinggevende(n) kiezen</translation>
    </message>
    <message>
        <source>Select Team(s)</source>
        <translation>Team(s) kiezen</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Kies een doelmap</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Kies een bestandsnaamopmaak</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Kies een objecttype:</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select sub type to gridtype</source>
        <translation>Subtype bij het rastertype kiezen</translation>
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
        <translation>Werkplannen kiezen</translation>
    </message>
    <message>
        <source>Selected Worktype and Cleaning Round</source>
        <translation>Gekozen werksoort en schoonmaakronde</translation>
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
        <translation>Gekozen ruimte(n) (op de tekening)</translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Naar achtergrond</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation>Verstuurt de gegevens van de tabbladen Algemeen en Geavanceerd naar de gekozen COM-poort.</translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Gescheiden alt. pgm.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Gescheiden pgm.</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile(s)</source>
        <translation>Serviceprofiel(en)</translation>
    </message>
    <message>
        <source>Service id</source>
        <translation>Service-id</translation>
    </message>
    <message>
        <source>Service name</source>
        <translation>Servicenaam</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Calibration</source>
        <translation>Kalibratie instellen</translation>
    </message>
    <message>
        <source>Set Color Theme %1</source>
        <translation>Kleurthema %1 toepassen</translation>
    </message>
    <message>
        <source>Set random colors/patterns on all grids</source>
        <translation>Willekeurige kleuren/patronen op alle rasters zetten</translation>
    </message>
    <message>
        <source>Set random colors/patterns on selected grid</source>
        <translation>Willekeurige kleuren/patronen op het gekozen raster zetten</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation>De gevoeligheid van de bewegingen van de digitizermuis instellen.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Several</source>
        <translation>Meerdere</translation>
    </message>
    <message>
        <source>Shadow left</source>
        <translation>Schaduw links</translation>
    </message>
    <message>
        <source>Shadow right</source>
        <translation>Schaduw rechts</translation>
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
        <translation>Korte naam</translation>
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
        <translation>ID tonen</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation>Naam tonen</translation>
    </message>
    <message>
        <source>Show Only Weekplanning Info On Specific Filtering</source>
        <translation>Alleen weekplanningsinfo tonen bij specifieke filtering</translation>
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
        <translation>Aantal per rasterelement tonen.</translation>
    </message>
    <message>
        <source>Show amount on each grid</source>
        <translation>Aantal op elk raster tonen</translation>
    </message>
    <message>
        <source>Show area for each grid element.</source>
        <translation>Oppervlakte per rasterelement tonen.</translation>
    </message>
    <message>
        <source>Show area on each grid</source>
        <translation>Oppervlakte op elk raster tonen</translation>
    </message>
    <message>
        <source>Show as</source>
        <translation>Tonen als</translation>
    </message>
    <message>
        <source>Show assignment before inactivity</source>
        <translation>Toewijzing vóór inactiviteit tonen</translation>
    </message>
    <message>
        <source>Show blank identifikation</source>
        <translation>Lege markering tonen</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation>Raster tonen</translation>
    </message>
    <message>
        <source>Show inactive identification</source>
        <translation>Inactieve markering tonen</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation>Info tonen:</translation>
    </message>
    <message>
        <source>Show mode</source>
        <translation>Weergavemodus</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Synchronisatiemap tonen</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Gebruikte / alle tonen</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Getoonde gegevens:</translation>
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
        <translation>Enkel vet</translation>
    </message>
    <message>
        <source>Single line</source>
        <translation>Enkele lijn</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation>Grootte %1</translation>
    </message>
    <message>
        <source>Snap To &amp;Grid</source>
        <translation>Vastzetten op &amp;raster</translation>
    </message>
    <message>
        <source>Snap To G&amp;uidelines</source>
        <translation>Vastzetten op &amp;hulplijnen</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation>Uitlijnen op raster</translation>
    </message>
    <message>
        <source>Software (Xon/Xoff)</source>
        <translation>Software (Xon/Xoff)</translation>
    </message>
    <message>
        <source>Some</source>
        <translation>Enkele</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spatie</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Specifiek voor %1</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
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
        <translation>Std.-lettertype</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stopbits</translation>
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
        <translation>Subtype</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Leidinggevende(n)</translation>
    </message>
    <message>
        <source>Supp time id</source>
        <translation>Aanvullende tijd-id</translation>
    </message>
    <message>
        <source>Supp time name</source>
        <translation>Naam aanvullende tijd</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Aanv.</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supplementary time</source>
        <translation>Aanvullende tijd</translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symbolen</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systeem</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation>Het systeemgegevensbestand ontbreekt!</translation>
    </message>
    <message>
        <source>System relation</source>
        <translation>Systeemrelatie</translation>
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
        <translation>Technisch</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation>Tijdelijk naar de specifieke selectie noemen?</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation>Test van de digitizerinstellingen</translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation>Tekst erna:</translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation>Tekst ervoor:</translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation>Tekstlay-out</translation>
    </message>
    <message>
        <source>Text Layouts</source>
        <translation>Tekstlay-outs</translation>
    </message>
    <message>
        <source>Text info</source>
        <translation>Tekstinfo</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation>Tekstlay-outs</translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Teksten, lang</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Teksten, deels kort</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Teksten, kort</translation>
    </message>
    <message>
        <source>Th-1 ID</source>
        <translation>Gr-1 ID</translation>
    </message>
    <message>
        <source>Th-1 Name</source>
        <translation>Gr-1 naam</translation>
    </message>
    <message>
        <source>Th-2 ID</source>
        <translation>Gr-2 ID</translation>
    </message>
    <message>
        <source>Th-2 Name</source>
        <translation>Gr-2 naam</translation>
    </message>
    <message>
        <source>The Layout is missing, select one from the list.</source>
        <translation>De lay-out ontbreekt; kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>The Name must not be empty!</source>
        <translation>De naam mag niet leeg zijn!</translation>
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
        <translation>Het lettertype "%1" kan niet worden verwijderd: de ruimtetekst "%2" van "%3" gebruikt het.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Laag waarop de volgende toegewezen symbolen komen.</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation>De afbeelding %1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation>De afbeelding kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation>De afbeelding is groter dan %1 x %2 pixels.</translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The report must not be empty, select one from the list.</source>
        <translation>Het rapport mag niet leeg zijn; kies er een uit de lijst.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation>De ruimtetekstset "%1" kan niet worden verwijderd: de klant "%2" gebruikt hem.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>De sectielay-out "%1" kan niet worden verwijderd: de sectie "%2" gebruikt hem.</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Grootte van de symbolen bij het toewijzen aan ruimten.</translation>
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
        <translation>Er is geen standaardlettertype gedefinieerd!</translation>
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
        <translation>Dit systeemgegevensbestand ontbreekt of staat niet in de map UserTemplate.&#13;
&#13;
Neem contact op met Brinlow.</translation>
    </message>
    <message>
        <source>Tho. Floor Days</source>
        <translation>Grond. vloerdagen</translation>
    </message>
    <message>
        <source>Tho. Inv. Days</source>
        <translation>Grond. inv.dagen</translation>
    </message>
    <message>
        <source>Thorough
Days</source>
        <translation>Grondig
dagen</translation>
    </message>
    <message>
        <source>Thorough Floor Days</source>
        <translation>Dagen grondige vloerreiniging</translation>
    </message>
    <message>
        <source>Thorough Inventory Days</source>
        <translation>Dagen grondige inventarisreiniging</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Vloer grondig</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Vloer en inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Vloer of inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Vloer of inventaris grondig, gesplitst</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventaris grondig</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>Thourogh work on: (NOT YET IMPLEMENTED)</source>
        <translation>Grondig werk aan: (NOG NIET GEÏMPLEMENTEERD)</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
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
        <translation>Tijddetails</translation>
    </message>
    <message>
        <source>Time, basis</source>
        <translation>Tijd, basis</translation>
    </message>
    <message>
        <source>Time, total</source>
        <translation>Tijd, totaal</translation>
    </message>
    <message>
        <source>Time, trim</source>
        <translation>Tijd, trim</translation>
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
        <translation>Passend</translation>
    </message>
    <message>
        <source>To Height</source>
        <translation>Op hoogte</translation>
    </message>
    <message>
        <source>To Width</source>
        <translation>Op breedte</translation>
    </message>
    <message>
        <source>To back</source>
        <translation>Naar achteren</translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation>Om gegevens die u mogelijk hebt gewijzigd niet te overschrijven,&#13;
voegt deze import de systeemgegevens toe aan uw huidige gegevens.&#13;
Daardoor kunnen een of meer gegevens&#13;
na de import dubbel voorkomen.&#13;
&#13;
Wilt u doorgaan met het importeren van de systeemgegevens?</translation>
    </message>
    <message>
        <source>Toggle</source>
        <translation>Wisselen</translation>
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
        <translation>Transparante achtergrondkleur</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimronde</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrondes</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation>Trimwerk</translation>
    </message>
    <message>
        <source>Trim-1 ID</source>
        <translation>Trim-1 ID</translation>
    </message>
    <message>
        <source>Trim-1 Name</source>
        <translation>Trim-1 naam</translation>
    </message>
    <message>
        <source>Trim-2 ID</source>
        <translation>Trim-2 ID</translation>
    </message>
    <message>
        <source>Trim-2 Name</source>
        <translation>Trim-2 naam</translation>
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
        <translation>Lagen in- en uitschakelen voor zichtbaarheid</translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Soort schaling</translation>
    </message>
    <message>
        <source>Unable to use assign mode, while visible cad parts exceeds "customer".&#13;
&#13;
Change visible drawing levels in the menu [View] -&gt; [Visible Drawing Levels].</source>
        <translation>De toewijzingsmodus kan niet worden gebruikt zolang de zichtbare tekeningdelen verder gaan dan "klant".&#13;
&#13;
Wijzig de zichtbare tekeningniveaus in het menu [Beeld] -&gt; [Zichtbare niveaus].</translation>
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
        <translation>Uniek id  (automatisch gemaakt)</translation>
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
        <translation>Onbekend</translation>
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
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>Upper Right</source>
        <translation>Rechtsboven</translation>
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
        <translation>Gebruikt/alle</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Door gebruiker gedefinieerd</translation>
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
        <translation>De gebruiker MAG GEEN gegevens wijzigen</translation>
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
        <translation>Beeld</translation>
    </message>
    <message>
        <source>View &amp;Printsections</source>
        <translation>&amp;Afdruksecties tonen</translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation>Afbeelding tonen</translation>
    </message>
    <message>
        <source>View Printsections (On/Off)</source>
        <translation>Afdruksecties tonen (aan/uit)</translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation>Eigenschappen van de tekening tonen</translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation>Gekozen afbeelding op ware grootte tonen.</translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation>Zichtbaarheid</translation>
    </message>
    <message>
        <source>Visible &amp;Grid</source>
        <translation>Zichtbaar &amp;raster</translation>
    </message>
    <message>
        <source>Visible G&amp;uidelines</source>
        <translation>Zichtbare &amp;hulplijnen</translation>
    </message>
    <message>
        <source>Visible Levels</source>
        <translation>Zichtbare niveaus</translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation>Zichtbare afbeeldingen</translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation>Zichtbare lagen</translation>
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
        <translation>Volume</translation>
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
        <translation>Wandpercentage</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall Space</source>
        <translation>Wandoppervlak</translation>
    </message>
    <message>
        <source>Wall id</source>
        <translation>Wand-id</translation>
    </message>
    <message>
        <source>Wall name</source>
        <translation>Wandnaam</translation>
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
        <translation>Weekplankeuze</translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Weekplanning</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Weergave van de weekplanning</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation>Breedte (mm)</translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Raam</translation>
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
        <translation>Raam</translation>
    </message>
    <message>
        <source>Window Percentage</source>
        <translation>Raampercentage</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Raamreiniging</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window id</source>
        <translation>Raam-id</translation>
    </message>
    <message>
        <source>Window name</source>
        <translation>Raamnaam</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Werkplannen</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Werksoort</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Werkplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation>Werkplan X</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Werkplan(nen)</translation>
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
        <translation>Filterkeuze werksoort</translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation>X-coördinaten</translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation>X-waarde (cm)</translation>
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
        <translation>Xon/Xoff-stroombesturing invoer</translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation>Xon/Xoff-stroombesturing uitvoer</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation>Y-coördinaten</translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation>Y-waarde (cm)</translation>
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
        <translation>&amp;Inzoomen</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <translation>&amp;Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;All</source>
        <translation>&amp;Alles passend zoomen</translation>
    </message>
    <message>
        <source>Zoom To Fit &amp;Selected</source>
        <translation>Selec&amp;tie passend zoomen</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Inzoomen</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Uitzoomen</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation>Zoom-% moet tussen 1 en 5000 % liggen</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Actief]</translation>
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
        <translation>[Inactief]</translation>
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
        <translation>[Vergrendeld]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Geen]</translation>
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
        <translation>[Recent gebruikt]</translation>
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
        <translation>[Standaard]</translation>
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
        <translation>[Ontgrendeld]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Oostenrijk</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>België</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Denemarken</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanje</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Faeröer</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrijk</translation>
    </message>
    <message>
        <source>_CalName_GRD</source>
        <translation>Duitsland</translation>
    </message>
    <message>
        <source>_CalName_GRL</source>
        <translation>Groenland</translation>
    </message>
    <message>
        <source>_CalName_IRL</source>
        <translation>Ierland</translation>
    </message>
    <message>
        <source>_CalName_ISL</source>
        <translation>IJsland</translation>
    </message>
    <message>
        <source>_CalName_ITL</source>
        <translation>Italië</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Nederland</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Noorwegen</translation>
    </message>
    <message>
        <source>_CalName_NRL</source>
        <translation>Noord-Ierland</translation>
    </message>
    <message>
        <source>_CalName_POL</source>
        <translation>Polen</translation>
    </message>
    <message>
        <source>_CalName_SCH</source>
        <translation>Zwitserland</translation>
    </message>
    <message>
        <source>_CalName_SKO</source>
        <translation>Schotland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Zweden</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>Engeland en Wales</translation>
    </message>
    <message>
        <source>_CharDay_Friday</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_CharDay_Monday</source>
        <translation>M</translation>
    </message>
    <message>
        <source>_CharDay_Saturday</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>_CharDay_Sunday</source>
        <translation>Z</translation>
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
        <translation>W</translation>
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
        <translation>Gem.</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Friday</source>
        <translation>vri</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Monday</source>
        <translation>maa</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>zat</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>zon</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>don</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>din</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Wednesday</source>
        <translation>woe</translation>
    </message>
    <message>
        <source>_DayShort_Friday</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>_DayShort_Monday</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Zo</translation>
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
        <translation>Wo</translation>
    </message>
    <message>
        <source>_FreqSymbole_Daily</source>
        <translation>Dagelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Every14thDay</source>
        <translation>Om de 14 dagen</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Tussentijdse reiniging (periodiek 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Revisiereiniging (periodiek 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grondig (zwaar)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagen</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Licht</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Periode</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Tussentijds</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Revisie</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grondig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>Jaar</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Plaf.</translation>
    </message>
    <message>
        <source>_ObjShort_Flo</source>
        <translation>Vloer</translation>
    </message>
    <message>
        <source>_ObjShort_Inv</source>
        <translation>Inv.</translation>
    </message>
    <message>
        <source>_ObjShort_Out</source>
        <translation>Buiten</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Toesl.</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Wand</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Raam</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halfjaarlijks (2 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Om de vier maanden (3 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Driemaandelijks (4 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Tweemaandelijks (6 keer per jaar)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Om de dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Tweede periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Derde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Vierde periode</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Alles licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventaris licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Gemengd: inventaris licht, vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Vloer grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ongelijk: inventaris grondig, vloer licht</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventaris grondig</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alles grondig</translation>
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
        <translation>Lch</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mnd</translation>
    </message>
    <message>
        <source>_ShortID_Period</source>
        <translation>Per</translation>
    </message>
    <message>
        <source>_ShortID_Periodic1</source>
        <translation>Tus</translation>
    </message>
    <message>
        <source>_ShortID_Periodic2</source>
        <translation>Rev</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Vjs</translation>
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
        <translation>Wk</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>Jr</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Vloer: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventaris: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Om de andere dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Om het andere jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Om de andere maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Om de andere week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Om de vier maanden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Om de vier weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Om de vier jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Driemaandelijks</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Om de vijf jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Twee keer per dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Twee keer per maand</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Twee keer per week</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Twee keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Drie keer per jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Om de drie dagen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Om de drie jaar</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Om de zes weken</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Om de drie weken</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm</source>
        <translation>(uu:)mm</translation>
    </message>
    <message>
        <source>_TimeFormat_(hh:)mm:ss</source>
        <translation>(uu:)mm:ss</translation>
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
        <translation>uur</translation>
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
        <translation>Schoon</translation>
    </message>
    <message>
        <source>_WTShort_Inspection</source>
        <translation>Insp</translation>
    </message>
    <message>
        <source>_WTShort_Machine</source>
        <translation>Mach</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type1</source>
        <translation>Overig 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Overig 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Overig 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Buit</translation>
    </message>
    <message>
        <source>_WTShort_Quality inspection</source>
        <translation>Kwal</translation>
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
        <translation>Raam</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Actief/inactief</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Oppervlakte, actief</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Oppervlakte, inactief</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Oppervlakte, productie gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Oppervlakte, productie gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Oppervlakte, productie gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Oppervlakte, productie, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Oppervlakte, productie, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Oppervlakte, productie, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Oppervlakte, productie, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, gemiddelde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Oppervlakte, werkoppervlakte, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Oppervlakte, werkoppervlakte, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Oppervlakte, werkoppervlakte, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Oppervlakte, werk gem., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Oppervlakte, werk gem., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Oppervlakte, werk gem., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Oppervlakte, werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Oppervlakte, werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Oppervlakte, werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Oppervlakte, bruto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Oppervlakte, verschil</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Oppervlakte, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Oppervlakte, netto totaal</translation>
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
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Gebouwverdieping-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Gebouwverdieping-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Gebouwverdieping-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Naam gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Nummer gebouwverdieping</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Gebouw-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Gebouw-ID en naam</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Gebouw-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Gebouwnaam</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Gebouwnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kosten, klantgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kosten, afdelingsgebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kosten, object- en methodegebonden</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kosten, werkplangebonden</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tijd, op oppervlakte gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tijd, dagelijkse frequentie in periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Ber. tijd, incl. periodiek 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Ber. tijd, incl. voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tijd, op object gebaseerd</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tijd, eenvoudig</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tijd, op trim gebaseerd</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Hoofdstukidentificatie</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omtrek</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Opmerking</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Kosten, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kosten, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kosten, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kosten, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kosten, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kosten, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kosten, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kosten, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kosten, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Kosten, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Kosten, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Kosten, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Klantgroep-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Klantgroep-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Naam klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Nummer klantgroep</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Klant-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Klant-ID en naam</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Klant-ID of nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Klantnaam</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Klantnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasenaam</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasepad en -naam</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Afdeling, Type A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Afd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Afdeling, Type B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Afd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Afdeling, Type C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Afd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Afdeling, Type D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Afd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Afdeling, Type E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Afd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Afdeling, Type F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Afd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Afdeling, Type G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Afd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Afdeling, Type H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Afd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Afdeling, Type I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Afd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Afdeling, Type J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Afd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Tekeningstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externe tekeningen</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Factor, plafond</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Factor, vloer</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Factor, inventaris</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Factor, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Factor, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Factor, wand</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Factor, raam</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Vloermethode, normaal, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Vloermethode, normaal, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Vloermethode, normaal, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Vloermethode, normaal, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Vloermethode, normaal, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Vloermethode, normaal, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Vloermethode, normaal, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Vloermethode, normaal, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Vloermethode, periodiek 1, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Vloermethode, periodiek 1, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Vloermethode, periodiek 2, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Vloermethode, periodiek 2, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Vloermethode, voorjaarsschoonmaak, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Vloermethode, grondig, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Vloermethode, grondig, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Vloermethode, grondig, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Vloermethode, grondig, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Vloermethode, grondig, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Vloermethode, grondig, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Vloermethode, grondig, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Vloermethode, grondig, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Vloermethode, trim, methode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Vloermethode, trim, methode 1, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Vloermethode, trim, methode 1, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Vloermethode, trim, methode 1, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Vloermethode, trim, methode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Vloermethode, trim, methode 2, periode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Vloermethode, trim, methode 2, periode 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Vloermethode, trim, methode 2, periode 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Vloertype</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Vrije tekst</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frequentieprofiel, plafond</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frequentieprofiel, vloer</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frequentieprofiel, inventaris</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frequentieprofiel, buitenwerk</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frequentieprofiel, toeslagtijd</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frequentieprofiel, wand</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frequentieprofiel, raam</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Inrichtingsniveau</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Groepen A, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Groepen A, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Groepen A, periode 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Groepen B, periode 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Groepen B, periode 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Groepen B, periode 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiëneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-code 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-code 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-code 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-code 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-code 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-code 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-code, willekeurig</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identificatie</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Aantal afbeeldingen</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Afbeeldingsverwijzingen</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Goedgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptatiepercentage</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Aantal inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Onvoltooide inspecties</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afgekeurde inspecties</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspecteur</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafiek</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveauafbeeldingen</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Vergrendelen/ontgrendelen</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Vergrendelstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiëneprofiel</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiëneprofiel, primair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiëneprofiel, secundair</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiëneprofiel, tertiair</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Korte naam</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Notitie</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objecten op niveau</translation>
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
        <translation>Alt. programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programmacode, periode 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programmacode, periode 1, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programmacode, periode 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programmacode, periode 2, tekst</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programmacode, periode 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programmacode, periode 3, tekst</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Ruimtegroep</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofiel</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Leidinggevende</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Leidinggevenden, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Leidinggevenden, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Leidinggevenden, periode 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primair team, periode 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primair team, periode 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primair team, periode 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primair team, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primair team, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primair team, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Teams, periode 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Teams, periode 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Teams, periode 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tijd, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tijd, periode 1, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tijd, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tijd, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tijd, periode 2, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tijd, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tijd, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tijd, periode 3, totaal</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tijd, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Time, periodic 1</source>
        <translation>Tijd, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Time, periodic 2</source>
        <translation>Tijd, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Time, spring cleaning</source>
        <translation>Tijd, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Niet toegewezen werk, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Niet toegewezen werk, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Niet toegewezen werk, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Uniek ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>RP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>RP aantal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>RP oppervlakte</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>RP omtrek</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>RP grote ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>RP lengte</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>RP normale ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>RP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>RP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>RP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>RP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>RP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>RP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>RP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>RP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>RP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>RP parameter 1, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>RP parameter 2, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>RP parameter 3, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>RP parameter 4, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>RP parameter 5, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>RP parameter 6, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>RP parameter 7, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>RP parameter 8, tekst</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>RP parameter 9, tekst</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>RP kleine ruiten</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>RP breedte</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Wandpercentage</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Wandoppervlak</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Raampercentage</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Werkstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primair werkplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primair werkplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primair werkplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primair werkplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primair werkplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primair werkplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primair werkplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primair werkplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primair werkplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primair werkplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primair werkplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primair werkplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primair werkplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primair werkplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primair werkplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primair werkplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primair werkplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primair werkplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primair werkplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primair werkplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primair werkplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primair werkplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primair werkplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primair werkplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primair werkplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primair werkplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primair werkplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primair werkplan, periodiek 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primair werkplan, periodiek 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primair werkplan, voorjaarsschoonmaak</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primair werkplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primair werkplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primair werkplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primair werkplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primair werkplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primair werkplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primair werkplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primair werkplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primair werkplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primair werkplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primair werkplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primair werkplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primair werkplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primair werkplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primair werkplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Werkplannen, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Werkplannen, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Werkplannen, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Werkplannen, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Werkplannen, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Werkplannen, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Werkplannen, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Werkplannen, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Werkplannen, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Werkplannen, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Werkplannen, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Werkplannen, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Werkplannen, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Werkplannen, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Werkplannen, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Werkplannen, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Werkplannen, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Werkplannen, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Werkplannen, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Werkplannen, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Werkplannen, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Werkplannen, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Werkplannen, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Werkplannen, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Werkplannen, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Werkplannen, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Werkplannen, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Werkplannen, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Werkplannen, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Werkplannen, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Werkplannen, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Werkplannen, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Werkplannen, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Werkplannen, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Werkplannen, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Werkplannen, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Werkplannen, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Werkplannen, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Werkplannen, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Werkplannen, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Werkplannen, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Werkplannen, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation>alt.</translation>
    </message>
    <message>
        <source>and Show</source>
        <translation>en tonen</translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>basis model</source>
        <translation>basismodel</translation>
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
        <translation>afdeling</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>vloertype</translation>
    </message>
    <message>
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hygienic room type</source>
        <translation>hygiënisch ruimtetype</translation>
    </message>
    <message>
        <source>hygienic rooom type</source>
        <translation>hygiënisch ruimtetype</translation>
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
        <translation>geen</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>person</source>
        <translation>persoon</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation>met voorrang</translation>
    </message>
    <message>
        <source>quality profile</source>
        <translation>kwaliteitsprofiel</translation>
    </message>
    <message>
        <source>room group</source>
        <translation>ruimtegroep</translation>
    </message>
    <message>
        <source>service profile</source>
        <translation>serviceprofiel</translation>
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
        <translation>werkplan</translation>
    </message>
</context>
</TS>
