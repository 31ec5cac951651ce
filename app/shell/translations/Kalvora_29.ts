<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Tar bort:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Beräknar om:   %1</translation>
    </message>
    <message>
        <source> No TabCon Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No Tablet connected ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> No WinTab32 Driver found ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>"%1" [Included]</source>
        <translation>"%1" [inkluderad]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ej inkl.]</translation>
    </message>
    <message>
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
&#13;
&#13;To continue updating reports press Yes, to ignore all errors press Yes To All</source>
        <translation>%1
&#13;
&#13;Tryck på Ja för att fortsätta uppdatera rapporter, eller på Ja till alla för att ignorera alla fel</translation>
    </message>
    <message>
        <source>%1 	 (No Time)</source>
        <translation>%1 	 (ingen tid)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)</source>
        <translation>%1   (%2/sek.)</translation>
    </message>
    <message>
        <source>%1   (%2/sec.)      Estimated total time:  %3</source>
        <translation>%1   (%2/sek.)      Beräknad total tid:  %3</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  avdelningar</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbetsplaner</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antal: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' är inte ett giltigt tal</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' är okänt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Lägg till</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>S&amp;täng</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation>'Period %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Period 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Period 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Period 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Städtid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspektion /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskin /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Övrigt arbete, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Övrigt arbete, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Övrigt arbete, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Utomhusarbete /</translation>
    </message>
    <message>
        <source>( Quality inspec. /</source>
        <translation>( Kvalitetsinsp. /</translation>
    </message>
    <message>
        <source>( Service Time /</source>
        <translation>( Servicetid /</translation>
    </message>
    <message>
        <source>( Technical Time /</source>
        <translation>( Teknisk tid /</translation>
    </message>
    <message>
        <source>( Window clean. /</source>
        <translation>( Fönsterputs /</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Ursprungligen baserad på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Några)</translation>
    </message>
    <message>
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>300 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>400 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Bläddra efter fler ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardanvändare &gt;&gt;</translation>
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
        <translation>&lt;&lt; Objektet finns inte! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Bläddra efter fler ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbetsyta  /  arbetstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Det finns redan en databas med samma namn, prova ett annat namn.</translation>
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
        <source>About Kalvora</source>
        <translation>Om Kalvora</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Godkänd</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkänd utan inspektion</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Enligt beskrivningen i standarden DSF 2451 är kvalitetsprofilen
för låg för hygiennivån hos den valda hygieniska rumstypen.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Enligt beskrivningen i standarden DSF 2451 passar den valda hygieniska rumstypen
bättre ihop med en annan kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktiv nivå</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv period</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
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
        <source>Add changes to the database.</source>
        <translation>Lägg till ändringarna i databasen.</translation>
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
        <translation>Lägger till rum</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adress</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Align right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alla</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alla </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Periods</source>
        <translation>Alla perioder</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alla plantyper</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Allt tilldelat arbetsplaner.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alla data går förlorade, är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alla perioder</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alla plantyper</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alla arbetstyper</translation>
    </message>
    <message>
        <source>Alt. %1</source>
        <translation>Alt. %1</translation>
    </message>
    <message>
        <source>Alt. Pgm.</source>
        <translation>Alt. prg.</translation>
    </message>
    <message>
        <source>Alt. program</source>
        <translation>Alt. program</translation>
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
        <source>Alternative level names</source>
        <translation>Alternativa nivånamn</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Avrunda alltid nedåt</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Avrunda alltid nedåt (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Avrunda alltid uppåt</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antal som används</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod vid anslutning till datakällan med meddelandet:
&#13;%1
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod vid anslutning till datakällan med meddelandet:
&#13;Det finns inget datagränssnitt för denna anslutningstyp.
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Ett fel uppstod när databasen skulle öppnas:
&#13;
&#13;%1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Nu är det tid för den sista bekräftelsen. Alla data går förlorade, är du säker på att du vill ta bort?</translation>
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
        <source>Are you sure that you want to delete this object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation type="unfinished"></translation>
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
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Är du säker på att du vill flytta detta objekt&#13;
och dess kopplade element?</translation>
    </message>
    <message>
        <source>Are you sure you want to create room drawings &#13;
from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to reload current selected file?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected methods?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure, that you want to change the worktype connection for all selected objects?</source>
        <translation>Är du säker på att du vill ändra arbetstypskopplingen för alla valda objekt?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Yta</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Yta (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Ytbaserad</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Ytbaserad m/tid</translation>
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
        <source>Area-based data representation.</source>
        <translation>Ytbaserad datavisning.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Yta/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Yta/prod./snitt</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Yta/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Yta/produkt.(snitt/dag)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Yta/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Yta/arb./snitt</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Yta/arbets</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Yta/arbets(snitt/dag)</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Ytbaserad faktor</translation>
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
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign to all object-/worktypes</source>
        <translation>Tilldela alla objekt-/arbetstyper</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tilldelning av "kostnadsgrupp %1" till vissa arbetstyper (objekt-/arbetstyp).
Vänsterklicka för att tilldela och högerklicka för att ta bort tilldelningen.</translation>
    </message>
    <message>
        <source>Assignment Error!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Autentisering:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation type="unfinished"></translation>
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
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available</source>
        <translation>Finns</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Genomsnittliga dagliga kostnader</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Genomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Genomsnittlig daglig arbetsyta, m²</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Genomsn. produktion</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Inväntar resultat</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrundsfärg</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Grundrunda</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis Models</source>
        <translation>Basmodeller</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Koppl. basuppsättning</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>Basis models</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Basmodellens ytbaserade datavisning.</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basmodellens objektbaserade datavisning.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Basmodellens enkla datavisning.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Eftersom kunden har en eller flera låsta nivåer körs slutberäkningen flera gånger för att få ett exakt resultat.</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bitmap image is not valid</source>
        <translation>Bitmappsbilden är ogiltig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation type="unfinished"></translation>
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
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Fönsterparametrarna används både i basmodellen&#13;
och i basmodellen för fönsterputs.&#13;
&#13;
Observera att denna parameter påverkar båda beräkningarna.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Nederst</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Byggnad</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Byggnadsvåningar</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Byggnadsgrupp</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Byggnadsdel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Våningsbyten</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Våningsbyten (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Byggnadens våningar</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Byggnadsgrupp</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Byggnadsdel</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Byggnadsbyten</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Byggnadsbyten (+ retur)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Byggnader</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men avstängt på nivån!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knappar</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - rubriker för rutnätstyper</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Beräknings- och ritningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beräknar ackumulerade parametrar...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beräknar ackumulerade summor... %1/%2</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beräkna följande plantyp(er)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Beräkna objektet efter yta</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beräkning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beräkning - övrigt</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beräkning - produktion</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Beräkningsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Beräkning av gemensam yta sker ...</translation>
    </message>
    <message>
        <source>Calculation options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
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
        <source>Cancelled</source>
        <translation>Avbruten</translation>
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
        <source>Cannot write the file. %1</source>
        <translation>Filen kan inte skrivas. %1</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Tak</translation>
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
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Color(s) A&amp;utomatically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation>Byt mapp</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flytta flikarna till...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Ändra flikarnas stil till...</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Ändra arbetstyp (för valda objekt)</translation>
    </message>
    <message>
        <source>Change Worktype (On Slelected Methods)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change background</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change customer database location</source>
        <translation>Ändra plats för kunddatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Ändringsmapp:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Korrigera felaktiga programkoder?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Ändra tidsformat (inställningarna kan ändras i användarinställningarna)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Ändra plats för användardatabasen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ändrad</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Ändringar som påverkar totalberäkningen har gjorts.&#13;
Beräkna om kunden?</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tecken</translation>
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
        <source>Circumf.</source>
        <translation>Omkr.</translation>
    </message>
    <message>
        <source>Circumference</source>
        <translation>Omkrets</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkretsbaserad</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkretsbaserad m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Städning</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Städdagar</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Städning, teknisk, maskin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Rensa sökresultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin.</source>
        <translation>Cmin.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors (F/B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Com Port</source>
        <translation type="unfinished"></translation>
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
        <source>Comments and notes</source>
        <translation>Kommentarer och anteckningar</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beräkning av gemensam yta</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Gemensam yta beräknas på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Anslutningsegenskaper</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Anslutning:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Kopplingar</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Konsult</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Kontaktuppgifter</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Kontaktnamn</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakta din produktsupport och starta om programmet.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innehåll</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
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
        <translation>Kopiera allt</translation>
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
        <source>Copying database, this may take several minutes.</source>
        <translation>Kopierar databasen, det kan ta flera minuter.</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrigering</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Kostnad per timme för aktuell kunds "kostnadsgrupp %1"</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Kostnad/timme</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runda</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Kostnader fördelade på perioder, objekt- och arbetstyp</translation>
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
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Skapa</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Skapa en ny databas</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Skapa mapp</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Skapar en ny mapp</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Akt. faktor</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Aktuell basmodelluppsättning:</translation>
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
        <source>Current status</source>
        <translation>Aktuell status</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kund</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Kundgrupp</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Kundinställningar</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kunddel</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Kundens mapp.&#13;
&#13;
[Vänsterklick] Öppna mappen för att se filerna i den.&#13;
[Högerklick] Välj mappen för kundens dokument.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundsökning</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Informationsfilen för kunddatabasen finns inte!</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Kundgrupp</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Kunddel</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundspecifika ISO-kodnamn</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundspecifika kontaktnamn</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Customers Image/Photo Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the customer related images/photos.</source>
        <translation>Mapp för kundens bilder/foton.&#13;
&#13;
[Vänsterklick] Öppna mappen för att se filerna i den.&#13;
[Högerklick] Välj mappen för kundens bilder/foton.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Anpassa</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Det gick inte att kopiera en fil, försök igen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINSTÄLLNINGAR</translation>
    </message>
    <message>
        <source>DELETING</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Dataanslutning</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Dataanslutning - välj en kunddatabas...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Dataanslutning - välj en server...</translation>
    </message>
    <message>
        <source>Data in directory:
&#13;#s#
&#13;
&#13;is from an older version of Kalvora.
&#13;The data will be updated to the required version.
&#13;
&#13;To prevent any errors from occuring, be sure that you have a backup of this data.
&#13;Do not continue before you are sure !!
&#13;
&#13;Kalvora will also try to create a backup,
&#13;The backup will be placed in
&#13;#d#
&#13;
&#13;BUT DO NOT USE THIS AS THE ONLY BACKUP !!
&#13;Brinlow disclaim any responsibility for any data loss
&#13;due to the update. You are doing these on your own responsibility!
&#13;
&#13;THEREFORE BE SURE THAT YOU HAVE YOUR OWN BACKUP BEFORE PROCEEDING !!</source>
        <translation>Data i mappen:
&#13;#s#
&#13;
&#13;kommer från en äldre version av Kalvora.
&#13;Data uppdateras till den version som krävs.
&#13;
&#13;För att undvika fel ska du se till att du har en säkerhetskopia av dessa data.
&#13;Fortsätt inte förrän du är säker !!
&#13;
&#13;Kalvora försöker också skapa en säkerhetskopia,
&#13;Säkerhetskopian placeras i
&#13;#d#
&#13;
&#13;MEN ANVÄND INTE DENNA SOM ENDA SÄKERHETSKOPIA !!
&#13;Brinlow frånsäger sig allt ansvar för dataförlust
&#13;till följd av uppdateringen. Du gör detta på eget ansvar!
&#13;
&#13;SE DÄRFÖR TILL ATT DU HAR EN EGEN SÄKERHETSKOPIA INNAN DU FORTSÄTTER !!</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databashantering</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Databas:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databaser på andra servrar kan inte tas bort.</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Datum: #1   Tid: #2   /#3</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dagar per år</translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default Font List</source>
        <translation type="unfinished"></translation>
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
        <source>Default room texts</source>
        <translation>Standardtexter för rum</translation>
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
        <source>Defaults for this page</source>
        <translation>Standardvärden för denna sida</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardvärden för alla sidor</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Ta bort databas(er)</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting object?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dep. %1</source>
        <translation>Avd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdelning</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Avdelning %1</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Val av avdelning</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tillägg av avdelning</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Avdelningskoppling</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Avdelningsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Avdelningsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Avdelningsprocent</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Avdelning, typ %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelningar</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beskrivning:</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detaljreg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detaljer  [%1 markerade]</translation>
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
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Observera skillnad !!
Den valda hygieniska rumstypen skiljer sig från basmodellens inställning.

Dubbelklicka för att hämta inställningarna från basmodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Frekvensen skiljer sig från serviceprofilens inställning.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Programmet skiljer sig från serviceprofilens inställning.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Observera skillnad !!
Kvalitetsprofilen skiljer sig från serviceprofilens inställning.</translation>
    </message>
    <message>
        <source>Digitizer profile ID-number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer profile name (dobble-click to select a standard digitizer profile)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions (Area etc.)</source>
        <translation>Mått (yta osv.)</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen finns redan!</translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do NOT recalculate locked levels!</source>
        <translation>Beräkna INTE om låsta nivåer!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Vill du läsa in inställningarna för korta och långa frekvens-&#13;
beskrivningar från dina standardinställningar?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Ta inte med metoder</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Spara inte objektet</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Spara inte uppgifterna om tilläggstid.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Använd ingen trimberäkning för kunden</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Dubbletter hittades i NIR-riskpunktsdata i inspektionen - de tas bort före import!</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Utkast</translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing related text</source>
        <translation>Text till ritningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Ritning(ar) finns</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Ritningar</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Ritad</translation>
    </message>
    <message>
        <source>Dsr output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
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
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Edit Sheet</source>
        <translation type="unfinished"></translation>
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
        <source>Enable The Possibility To Change "Input Type"</source>
        <translation type="unfinished"></translation>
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
        <source>Endcalculation</source>
        <translation>Slutberäkning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Slutberäkning   (%1  %2)  [aktiv plantyp]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Slutberäkningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Det finns en slutberäkningsfaktor för denna plantyp,&#13;
men den är avaktiverad.&#13;
&#13;
Klicka för att aktivera faktorn igen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Det finns en slutberäkningsfaktor för denna plantyp.&#13;
Klicka för att avaktivera faktorn.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Avslutad</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fel vid åtkomst till datamängden</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fel när mappen skulle skapas!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fel vid borttagning av alla listor</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fel vid sökning efter schema för stickprovsnivåer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fel i programinfo!!!!</translation>
    </message>
    <message>
        <source>Error in zoom-%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Fel vid inläsning av data, med meddelandet:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fel vid läsning av ritningen med meddelandet:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fel vid omberäkning av nivåer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fel vid omberäkning av arbetsplaner.</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fel vid uppdatering av rapporten %1
&#13;Felmeddelande: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fel vid uppdatering av systemrapporterna!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fel!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fel!!!</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Var 14:e dag</translation>
    </message>
    <message>
        <source>Example</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspektionsresultat exporterat som CSV</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;ormats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F.L.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facsimile</source>
        <translation>Telefax</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Faktor för beräknade takobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Faktor för beräknade golvobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Faktor för beräknade objekt i inventarier.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Faktor för beräknade utomhusobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor för beräknad tilläggstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor för beräknade väggobjekt.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor för beräknade fönsterobjekt.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktorinformation</translation>
    </message>
    <message>
        <source>Factors</source>
        <translation>Faktorer</translation>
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
        <translation>Falskt</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Fältet '%1' hittades inte</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arkiv</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Sök kund...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Sök nästa</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Klar</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Förnamn</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Platta knappar</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Gol</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division med noll (flyttal)</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Golv och golvmetod</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Golvgrupp</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Golvdel</translation>
    </message>
    <message>
        <source>Floor Set</source>
        <translation type="unfinished"></translation>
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
        <source>Floor group</source>
        <translation>Golvgrupp</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Golvdel</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Golvtyper</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Golv</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Våningar</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Mapplänk</translation>
    </message>
    <message>
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name</source>
        <translation>Mappnamn</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For period(s)</source>
        <translation>För period(er)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet måste startas om för att ändringen ska gälla</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame style</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame thikness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Ledig tid</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekv.</translation>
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
        <source>Freq./pgm.code factor</source>
        <translation>Frekv./prg.kod-faktor</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekvens</translation>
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
        <source>Frequency parting</source>
        <translation>Frekvensuppdelning</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstexter</translation>
    </message>
    <message>
        <source>Frequencyprofile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequencyprofiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Fredag</translation>
    </message>
    <message>
        <source>From Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Från frekvens:</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/timme</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fullt möblerad</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Möblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Omöblerad</translation>
    </message>
    <message>
        <source>Furnish level time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>G1</source>
        <translation>G1</translation>
    </message>
    <message>
        <source>G2</source>
        <translation>G2</translation>
    </message>
    <message>
        <source>G3</source>
        <translation>G3</translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Allmänna inställningar</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hämta standardtexter</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hämta de standarddefinierade texterna.</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Frequency</source>
        <translation>Global frekvens</translation>
    </message>
    <message>
        <source>Global change</source>
        <translation>Global ändring</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Gå till en mapp</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grids_x</source>
        <translation>Rutnät</translation>
    </message>
    <message>
        <source>Group item</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group/mark inspections by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation type="unfinished"></translation>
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
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation>Har en eller flera aktiva inspektioner kopplade.&#13;
Om detta är en kopia av originaldatabasen, välj "Nej" för att behålla inspektionsfilerna...&#13;
&#13;
Ska aktiva inspektionsfiler tas bort?</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Höjdbaserad</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Höjdbaserad m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjälp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjälp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Dold inspektion</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Dölj undertypsinfo vid utskrift av planritning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helgdagar</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timmar</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiennivåer</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygieniska rumstyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Av säkerhetsskäl frågar jag igen. Alla data går förlorade, är du säker på att du vill ta bort?</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID exists!</source>
        <translation type="unfinished"></translation>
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
        <source>ISO Definitions</source>
        <translation>ISO-definitioner</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-kod(er) finns</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kod %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-kodnamn</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Mapplänk för bilder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Bild(er) finns</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Basismodel Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CAD options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Paradox Reports</source>
        <translation>Importera Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importera Paradox-data...</translation>
    </message>
    <message>
        <source>Import System Data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Fonts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Room Texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import System Section Layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importera...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerar rader från %1</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inaktiv nivå</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Ta med 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Ta med alla metoder</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Ta med metoder (vid skapande)</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Ta bara med rumsgrupper, rum och rumsdelar i resultatet.</translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increase/decrease with 1</source>
        <translation>Öka/minska med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Öka/minska med 10</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Index/nummer</translation>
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
        <source>Init.</source>
        <translation>Init.</translation>
    </message>
    <message>
        <source>Initialization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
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
        <source>Input a destination</source>
        <translation>Ange ett mål</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Infoga</translation>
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
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Ange namnet på servern där Microsoft SQL Server finns.</translation>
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
        <source>Insp.Clean.</source>
        <translation>Insp.städ.</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection</source>
        <translation>Inspektion</translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Results</source>
        <translation>Inspektionsresultat</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspektionsresultat, godkänd/underkänd</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspektion städning</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspektion (städning)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspektionsfil uppladdad</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspektioner</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektörer</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruktioner finns</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltalsspill</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inv</source>
        <translation>Inv</translation>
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
        <translation>Ogiltig typomvandling av klass</translation>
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
        <source>Invalid name for a database, try another name.</source>
        <translation>Ogiltigt namn på en databas, prova ett annat namn.</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Inventarier</translation>
    </message>
    <message>
        <source>Inventory Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omvänd sökning (motsatsen till sökkriterierna)</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Fakturaadress</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/timme</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Gemensamt prg.</translation>
    </message>
    <message>
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - inloggning på SQL Server</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nyckeltal</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Stora rutor</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Stora fönsterrutor</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Senast kända start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternamn</translation>
    </message>
    <message>
        <source>Layer %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &amp;Color ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Vänster</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Längd</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivå</translation>
    </message>
    <message>
        <source>Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level factor</source>
        <translation>Nivåfaktor</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Nivåer omberäknade.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lätt</translation>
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
        <translation>Listvy</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Läs in en tidigare sparad snabbsökprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Läs in en tidigare sparad vyprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Läs in söklista</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Läser in användarens frekvenstexter...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt definierad</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plats</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Platser (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås upp byte av autentiseringstyp</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alla kostnader till aktuellt värde (uppdatera inte automatiskt)</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation>Låst</translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Inloggning:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Långt id</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make PDF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Kopierar filerna i #s# till #d# och uppdaterar den valda databasen...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuell inmatning</translation>
    </message>
    <message>
        <source>Manually entered time data for one or more furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mask</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Matcha gemener/versaler</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Meddelande</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metod</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min.</source>
        <translation>Min.</translation>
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
        <source>Mobilephone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Måndag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Månader/år</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move behind drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move down</source>
        <translation>Flytta ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytta upp</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytt av objekt</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Hygiene Profiles and Room Status Info</source>
        <translation>NIR-hygienprofiler och rumsstatusinfo</translation>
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
        <source>NIR Primary Profile</source>
        <translation>NIR primär profil</translation>
    </message>
    <message>
        <source>NIR Profile</source>
        <translation>NIR-profil</translation>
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
        <source>NIR Secondary Profile</source>
        <translation>NIR sekundär profil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiär profil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>INTE %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>INTE %1 - %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Name on report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nya data importerade</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Ny databas</translation>
    </message>
    <message>
        <source>New Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Ny under</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New start</source>
        <translation>Ny start</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Nästa %1</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Nästa nivå</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Nästa nivå    [SHIFT+] Tidigare valt objekt på nästa nivå  (%1)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Ingen grupp</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Ingen ISO-kod(er)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Inga bilder</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ingen ritning(ar)</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantyp</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antal fönster</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Normtid</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation>Normalt möblerad</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normala rutor</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normala fönsterrutor</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ej inspekterad</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ej påbörjad</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ej påbörjad, avbruten</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not drawn</source>
        <translation>Inte ritad</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Finns inte</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Inte avrundat</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Visas inte</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Inget</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>AV</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>PÅ</translation>
    </message>
    <message>
        <source>Obj.</source>
        <translation>Obj.</translation>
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
        <translation>Objektdetaljer</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbaserad datavisning.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>En i taget (inte samtidigt)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>En eller flera plantyper har fått korrigeringsfaktorer från slutberäkningen.&#13;
Därför ger denna beräkning inga användbara uppgifter om tid och kostnad.&#13;
Du kan ändå starta omberäkningen genom att trycka på [START]-knappen igen,&#13;
men tänk på att resultatet kan variera.&#13;
&#13;
Tryck på [START]-knappen igen för att starta omberäkningen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öppna</translation>
    </message>
    <message>
        <source>Open Graphics File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open selected database</source>
        <translation>Öppna vald databas</translation>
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
        <source>Oprettet</source>
        <translation>Skapad</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Urspr.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Ursprungligen baserad på tid</translation>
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
        <source>Other Parameters</source>
        <translation>Övriga parametrar</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Övr. arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Övr. arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Övr. arb.3</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andra kopplingsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andra kunders inställningar</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andra funktioner</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Övriga met.</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Övrigt arbete, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Övrigt arbete, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Övrigt arbete, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Övrigt arbete, typ 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Övrigt arbete, typ 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Övrigt arbete, typ 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Utomhusarbete</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Utomhus</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Utanför (inte mellan)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Över %1</translation>
    </message>
    <message>
        <source>Over:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Own</source>
        <translation>Egen</translation>
    </message>
    <message>
        <source>Own [%1]</source>
        <translation>Egen [%1]</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Packa</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Packa den markerade databasen</translation>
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
        <source>Parameter %1</source>
        <translation>Parameter %1</translation>
    </message>
    <message>
        <source>Parameter 1</source>
        <translation>Parameter 1</translation>
    </message>
    <message>
        <source>Parameter 2</source>
        <translation>Parameter 2</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Delvis tilldelad arbetsplaner.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Lösenord:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Klistra in</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern Type X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern cannot be modified!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pattern property</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation type="unfinished"></translation>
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
        <translation>Period</translation>
    </message>
    <message>
        <source>Period %1</source>
        <translation>Period %1</translation>
    </message>
    <message>
        <source>Period 1</source>
        <translation>Period 1</translation>
    </message>
    <message>
        <source>Period 1 + trim</source>
        <translation>Period 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Period 1 trim</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Period 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Period 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Period 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Period 2 trim</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Period 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Period 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Period 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Period 3 trim</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Period 3, trim</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodkopplade faktorer</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Perioddefinition</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic
1</source>
        <translation>Periodisk
1</translation>
    </message>
    <message>
        <source>Periodic
2</source>
        <translation>Periodisk
2</translation>
    </message>
    <message>
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodisk 1 met.</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodisk 2 met.</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk städning 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk städning 2</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Rundor per år för periodisk städning och storstädning</translation>
    </message>
    <message>
        <source>Periodic/Spring</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodic/Spring cleaning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Periodtype</source>
        <translation>Periodtyp</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillägg</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Physical Memory Available to Windows:</source>
        <translation>Fysiskt minne tillgängligt för Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysiskt minne:</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Plantypnamn</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Plantyp</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantyp %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantypstilldelning</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantyper: 	%1</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Observera att du har valt kunder som använder olika basuppsättningar, och eftersom de flesta sökobjekt (basmodeller, serviceprofiler osv.) använder id som kriterium kan de komma i konflikt med varandra!</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Observera att en eller flera av de valda kunderna har en eller flera aktiva slutberäkningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Observera att den valda kunden har en eller flera aktiva slutberäkningsfaktorer.   Klicka här för att öppna "Slutberäkning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Observera att dessa ändringar är globala och påverkar andra arbetsplaner, rum, basmodeller och de data som använder dem...</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Minska antalet för att kunna välja ytterligare information.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Välj en giltig databassökväg.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vänta medan data
läses in och expanderas.</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vänta... räknar...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadress</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Finns</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Föregående</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Föregående %1</translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Utskriven före inspektion</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspektionsresultat utskrivet</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problem med den valda databassökvägen.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.snitt</translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Produkt.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produktion</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produktion, m²/timme</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produktion, m²/timme (dagligt snitt)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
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
        <translation>Program 1, prioriterat</translation>
    </message>
    <message>
        <source>Program 1, text</source>
        <translation>Program 1, text</translation>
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
        <translation>Program 2, prioriterat</translation>
    </message>
    <message>
        <source>Program 2, text</source>
        <translation>Program 2, text</translation>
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
        <translation>Program 3, prioriterat</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, text</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programkod</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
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
        <source>Programcodes</source>
        <translation>Programkoder</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Egenskaper</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaper...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Egenskapslayout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskapslayouten är för stor</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskapslista</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Kval.insp.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Kvalitetsnivå</translation>
    </message>
    <message>
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality inspec.</source>
        <translation>Kvalitetsinsp.</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspektion</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Qualityprofiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Question</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>REVERT - Acceptance is outside selected range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Beräkna om/kalibrera flera gånger för en exakt beräkning och behåll aktuella värden på låsta nivåer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Beräkna om</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Beräkna om   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Beräkna om (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Beräkna om kund %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Beräkna om kund %1/%2 - HOPPADES ÖVER (ingen plantyp vald)</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Beräknar om 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Beräknar om %1: %2</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Omberäkningsslinga avslutad (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Förloppsinfo för omberäkning</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reducerad</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Återinför den ursprungligen slutberäknade tiden för en ny omberäkning.</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Underkänd</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Läs in standardvärdena för detta inställningsblad igen.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Läs in lönerelaterade kostnader på olåsta kostnadsvärden igen.</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Kom ihåg lösenordet</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Återöppnad för inmatning</translation>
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
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Represent.</source>
        <translation>Repres.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution: </source>
        <translation type="unfinished"></translation>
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
        <source>Reviewed</source>
        <translation>Granskad</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Höger</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Room Categories (Basis Models)</source>
        <translation>Rumskategorier (basmodeller)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Room amount</source>
        <translation>Antal rum</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Antal rum m/tid</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Rumsgruppsfaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Rumsgrupper</translation>
    </message>
    <message>
        <source>Room info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms could not be made from DXF layer:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms were made from the layers:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (%2)</source>
        <translation>Rundnr och namn för period %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rundnr och namn för period %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rundnr och namn för period %1 (OKÄND)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrundning</translation>
    </message>
    <message>
        <source>Rts input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>V&amp;älj alla</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databasutbyte (*.sde);;Alla filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-autentisering</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUMMA</translation>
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
        <source>Saturday</source>
        <translation>Lördag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Spara i snabbref.</translation>
    </message>
    <message>
        <source>Save all changes to option values.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Spara söklista</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Spara sökprofilen,
på disk eller
på knapparna för snabbsökprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Spara uppgifterna om tilläggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Spara på disk</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Spara i snabbref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Spara i vyref. %1</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Sök</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Sökfiler (*.seh);;Alla filer (*.*)</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Sök från</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Sökinformation</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Söklista</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Sökprofilen är för djupt nästlad</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Sökprofilen är för stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Sökresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Sökvärdet är inte ett tal</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>Section layout list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Section tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Välj &amp;inga</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Välj en Paradox-databas</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Välj en mapp för kundens dokument</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Välj en mapp för kundens bilder</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Välj alla</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Välj databasanslutning</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Välj sökning</translation>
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
        <source>Selected Worktype and Cleaning Round</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to Device Server</source>
        <translation>Skickad till enhetsserver</translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separated alt. pgm.</source>
        <translation>Separat alt. prg.</translation>
    </message>
    <message>
        <source>Separated pgm.</source>
        <translation>Separat prg.</translation>
    </message>
    <message>
        <source>Server name</source>
        <translation>Servernamn</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servernamn:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servrar</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Info</source>
        <translation>Serviceinfo</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Connection</source>
        <translation>Koppling till serviceprofil</translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Serviceprofiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set All Factors To</source>
        <translation>Sätt alla faktorer till</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Sätt faktor till</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Several</source>
        <translation type="unfinished"></translation>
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
        <translation>Byt rundor</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Visa</translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Visa kopplade bilder</translation>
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
        <source>Show as</source>
        <translation>Visa som</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Visa fast/betald tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Visa ledig/tillgänglig tid</translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Visa text som</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Visa trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Visa trimtext  (från kundens inställningar)</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Visa använd/planerad tid</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Visas som text</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown time period</source>
        <translation>Visad tidsperiod</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Visad trimrunda</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Visad trimrunda&#13;
(Använd [Skift]+knapp för att välja flera)</translation>
    </message>
    <message>
        <source>Simple</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple-based data representation.</source>
        <translation>Enkel datavisning.</translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små rutor</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små fönsterrutor</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Space Group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Rumsdel</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Särskild stickprovsplan (gemensam)</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Särskilda trimrundor</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Storstädn.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Storstädning m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standardmetod</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standarduppgifter</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standardavrundat</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standardavrundat (min. 1)</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbete på trimrundor</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starta</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Starta beräkning</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Starta omberäkning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Startar omberäkning av nivåer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Startar omberäkning av arbetsplaner.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Län/land</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stoppa</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stoppa beräkning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stoppa omberäkning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratifieringsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Undernamn</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Summadetaljer, egen</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Summadetaljer, totalt</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Söndag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Till.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tilläggstid</translation>
    </message>
    <message>
        <source>Supplementary Time Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface Soil</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Växla mellan perioder och tid/kostnad.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Växla mellan perioder.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System relation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Flikar</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Hämtat från kalendern</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Hämtat från kundens inställningar (arbetstyp).</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Technical</source>
        <translation>Teknisk</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text After:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text after ID:</source>
        <translation>Text efter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Text före ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfärg</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts, long</source>
        <translation>Texter, långa</translation>
    </message>
    <message>
        <source>Texts, partly short</source>
        <translation>Texter, delvis korta</translation>
    </message>
    <message>
        <source>Texts, short</source>
        <translation>Texter, korta</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Byggnaderna</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Våningarna</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antalet plantyper som används.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet stängs!
&#13;
&#13;Kontakta din lokala systemadministratör.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>Anslutningen till servern är inte öppen</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databasversionen är för hög. Uppdatera programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Målet anger ingen databas.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen har kopierats och kan väljas nu.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 finns inte, uppdateringen kan inte fortsätta.</translation>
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
        <source>The exchange file %1 does not exist.</source>
        <translation>Utbytesfilen %1 finns inte.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Utbytesfilen kunde inte skapas</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Utbytesfilen kunde inte öppnas</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Utbytesfilen kunde inte läsas</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Utbytesfilen kunde inte läsas (dess kolumnlista)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Utbytesfilen kunde inte läsas (tabell %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Utbytesfilen kunde inte skrivas</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Utbytesfilen kunde inte skrivas: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 är ingen utbytesfil för databaser.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen är ogiltig. Ange en giltig frekvens.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobbet avslutades med ett okänt fel.</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Nivån har ingen ägare</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Nivåegenskapen %1 saknar rubrik</translation>
    </message>
    <message>
        <source>The picture %1 cannot be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The picture is larger than %1 x %2 pixels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The previous selected directory NO LONGER EXISTS!&#13;
( # )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The process has been cancelled!</source>
        <translation>Processen har avbrutits!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunde inte ansluta till servern.
&#13;Lösning: Kontrollera att datorn är
	ransluten till servern och starta sedan om programmet.</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellerna över rapportobjekt saknar fälten FolderID och Name</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Sökningen gav inget resultat; försök att begränsa sökkriterierna.
&#13;Ett sätt är att lämna ett av kriterierna tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valda databasen kan inte byta namn!
&#13;Välj en annan databas och försök igen.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valda servern / databasen finns inte,
&#13;eller så har du inte behörighet till den.
&#13;
&#13;Sökväg: %1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valda användardatabasen finns inte,
&#13;eller så har du inte behörighet till den.
&#13;
&#13;Sökväg: %1
&#13;
&#13;Tryck på OK för att ansluta till en annan, eller Avbryt för att avsluta!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Servern kan inte bytas när du är inloggad.
&#13;Logga ut och klicka på ändringsknappen för att byta server</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Källan anger ingen databas.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Källservern hittades inte.
&#13;Försök kopiera en ny databas</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den sparade ritningen på %1 byte är för stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summan hör inte till någon nivå</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen misslyckades.
&#13;Ändringarna synkroniseras inte med andra användare och data kan gå förlorade
&#13;Lösning: Kontrollera att datorn är ansluten till servern och
&#13;starta sedan om programmet.
&#13;Felmeddelande: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Synkroniseringstjänsten är inte aktiv!
&#13;Det går inte att synkronisera med andra användare.
&#13;
&#13;Felet kan uppstå om servern inte är aktiv eller om tjänsten inte är installerad på servern.
&#13;Kontakta din IT-administratör.
&#13;
&#13;Felmeddelande: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Uppdateringen/säkerhetskopieringen av #s# misslyckades!</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no user logged on!</source>
        <translation>Ingen användare är inloggad!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Det finns ingen användarlista.</translation>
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
        <source>These tables were not imported completely:
&#13;%1</source>
        <translation>Dessa tabeller importerades inte helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Detta är INTE en kunddatabas utan en användardatabas.  Leta upp en kunddatabas i stället.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Detta är INTE en användardatabas utan en kunddatabas.  Leta upp en användardatabas i stället.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Programmet stängs, vill du fortsätta?</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Golv grundligt</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Golv och inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Golv eller inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Golv eller inv. grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Golv eller inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Golv eller inventarier grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Golv eller inventarier grundligt, uppdelat</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Golv eller inventarier grundligt, uppdelat, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Golv+inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundligt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundlig met.</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Skärpt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Time %1</source>
        <translation>Tid %1</translation>
    </message>
    <message>
        <source>Time &amp; Cost Details</source>
        <translation>Detaljer om tid &amp; kostnad</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tidsrepresentation</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid representerad.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Använd tid: %1</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tid/kostnad</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Detaljer tid/kostnad</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Tid/dag</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tid/runda</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tid/vecka</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>To Basismodel:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To prevent overwriting data you may have changed,&#13;
this import adds the system data to your current data.&#13;
Therefor you may experince that one or more data will&#13;
appear in duplets after this import.&#13;
&#13;
Do you want to continue importing the system data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too few eligible rooms for the sample, missing:</source>
        <translation>För få lämpliga rum för stickprovet, saknas:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktyg</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Överst</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Totalt [%1%2]</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Total tid använd: %1</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-grafik</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim används inte?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrundor</translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sant</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tisdag</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ej tilldelad</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ej tilldelat arbete!</translation>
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
        <source>Unit</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhetsbaserad</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Okänd ref., kunde inte läggas till</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås upp alla kostnader</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Olåst</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Avmarkera alla</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Orörd</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Oanvänd</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Uppdatera</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Uppdatera status</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Uppdaterad från fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Uppdateringar</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Uppdatering av data krävs</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Uppdatera databas</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Uppgradera</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Uppgradera den markerade databasen - med en säkerhetskopia av originaldata i en undermapp.</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Använd lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Använd lokalt definierad frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Använd nummer (dörrnr) som primär identifiering (utskrift).</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Använd de alternativa nivånamnen</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Använd de kundspecifika ISO-kodnamnen</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Använd de kundspecifika kontaktnamnen</translation>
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
        <source>Used time</source>
        <translation>Använd tid</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Använd trimrunda</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Använda trimrundor</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Användardefinierad 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Användardefinierad 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Användardefinierad 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Användardefinierad 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Användardefinierad 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Användardefinierad 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Användardefinierad 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Användardefinierad 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Användardefinierad 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Användardefinierad 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Användar-ID</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Avbrutet av användaren</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Informationsfilen för användardatabasen finns inte!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Hantering av användardatabas</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Användarindex</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Användarindexet finns redan!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Användare (avdelning A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Validera och korrigera programkoder.</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View drawing properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View selected picture in full size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visibility</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visiting Adress</source>
        <translation>Besöksadress</translation>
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
        <source>Volume based</source>
        <translation>Volymbaserad</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volymbaserad m/tid</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>FP</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>FP-modell</translation>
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
        <source>Wal</source>
        <translation>Väg</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Väggytebaserad</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Väggytebaserad m/tid</translation>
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
        <source>Warning!</source>
        <translation>Varning!</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webbadress</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visning av veckoplanering</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Veckor/år</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Vilken text visas som rubrik på ritning m/mönster</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Word</source>
        <translation>Helt ord</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Bredd</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Fön</translation>
    </message>
    <message>
        <source>Win.</source>
        <translation>Fönst.</translation>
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
        <translation>Fönster</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Fönsterputs</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-autentisering</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antal fönster</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Fönsteryta</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Fönsteromkrets</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbete på fönster</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbetsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbetstakt</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbetstyp</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.snitt</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbets</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbetstid</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbetsyta, m²</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbetsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Kopplingar till arbetsplaner</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbetsplaner omberäknade.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbetstakt</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbetstakt </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbetstakt och pers. %-tillägg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbetsstatus</translation>
    </message>
    <message>
        <source>Worktype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Worktype Filter Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>X-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XXX</source>
        <translation>XXX</translation>
    </message>
    <message>
        <source>Xon/Xoff input flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xon/Xoff output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xxx</source>
        <translation>Xxx</translation>
    </message>
    <message>
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Yd²/hour</source>
        <translation>Yd²/timme</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You don't have access permissions to change database.
&#13;Please contact your local database administrator.
&#13;
&#13;The application will shut down!</source>
        <translation>Du har inte behörighet att byta databas.
&#13;Kontakta din lokala databasadministratör.
&#13;
&#13;Programmet stängs!</translation>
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
        <source>You have selected to validate and correct programcodes.&#13;
This means that all rooms with a "wrong" (to high) programcode,&#13;
will be changed to a valid one, and can NOT be set back to the original.&#13;
&#13;
Do you still want to continue?</source>
        <translation>Du har valt att validera och korrigera programkoder.&#13;
Det innebär att alla rum med en "felaktig" (för hög) programkod&#13;
ändras till en giltig och INTE kan återställas till den ursprungliga.&#13;
&#13;
Vill du ändå fortsätta?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valt för många egenskaper.</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du måste starta om programmet för att uppdateringen ska gälla.</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Aktiv plantyp]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Valfritt värde]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Ändrad]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Borttagen]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Ritning ändrad]</translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[New]</source>
        <translation>[Ny]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Inte tillgänglig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Används inte]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objektets egna data]</translation>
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
        <translation>[Läs]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Granskad]</translation>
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
        <source>[Standard method]</source>
        <translation>[Standardmetod]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ej tilldelad]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Okänd]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Oanvänd1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Oanvänd2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Oanvänd3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Oanvänd4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Oanvänd5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Oanvänd6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Oanvänd7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Oanvänd8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Använd kundspecifika rubriker</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Österrike</translation>
    </message>
    <message>
        <source>_CalName_BEL</source>
        <translation>Belgien</translation>
    </message>
    <message>
        <source>_CalName_DEN</source>
        <translation>Danmark</translation>
    </message>
    <message>
        <source>_CalName_ESP</source>
        <translation>Spanien</translation>
    </message>
    <message>
        <source>_CalName_FER</source>
        <translation>Färöarna</translation>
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
        <translation>Nederländerna</translation>
    </message>
    <message>
        <source>_CalName_NOR</source>
        <translation>Norge</translation>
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
        <translation>Skottland</translation>
    </message>
    <message>
        <source>_CalName_SWE</source>
        <translation>Sverige</translation>
    </message>
    <message>
        <source>_CalName_UKW</source>
        <translation>England och Wales</translation>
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
        <translation>Y</translation>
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
        <translation>mån</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Saturday</source>
        <translation>lör</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Sunday</source>
        <translation>sön</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Thursday</source>
        <translation>tor</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Tuesday</source>
        <translation>tis</translation>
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
        <translation>Må</translation>
    </message>
    <message>
        <source>_DayShort_Saturday</source>
        <translation>Lö</translation>
    </message>
    <message>
        <source>_DayShort_Sunday</source>
        <translation>Sö</translation>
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
        <translation>Var 14:e dag</translation>
    </message>
    <message>
        <source>_FreqSymbole_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_FreqSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic1Cleaning</source>
        <translation>Mellanstädning (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Översynsstädning (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_FreqSymbole_Thorough</source>
        <translation>Grundlig (tung)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_FreqSymbole_Weekly</source>
        <translation>Veckovis</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dagar</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Lätt</translation>
    </message>
    <message>
        <source>_LongID_Monthly</source>
        <translation>Månad</translation>
    </message>
    <message>
        <source>_LongID_Period</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>_LongID_Periodic1</source>
        <translation>Mellan</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Översyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Storstädning</translation>
    </message>
    <message>
        <source>_LongID_Thorough</source>
        <translation>Grundlig</translation>
    </message>
    <message>
        <source>_LongID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_LongID_Weekly</source>
        <translation>Vecka</translation>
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
        <translation>Golv</translation>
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
        <translation>Tillägg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Vägg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Fönst.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårsvis (2 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Var fjärde månad (3 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Varannan månad (6 gånger om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Andra period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every3rdPeriod</source>
        <translation>Tredje period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every4thPeriod</source>
        <translation>Fjärde period</translation>
    </message>
    <message>
        <source>_PgmSymbole_Monthly</source>
        <translation>Månadsvis</translation>
    </message>
    <message>
        <source>_PgmSymbole_Yearly</source>
        <translation>Årsvis</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvLtFlo</source>
        <translation>Allt lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventarier lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandat: inventarier lätt, golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Golv grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ojämnt: inventarier grundligt, golv lätt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventarier grundligt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Allt grundligt</translation>
    </message>
    <message>
        <source>_STD</source>
        <translation>_STD</translation>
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
        <translation>Lät</translation>
    </message>
    <message>
        <source>_ShortID_Monthly</source>
        <translation>Mån</translation>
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
        <translation>Övs</translation>
    </message>
    <message>
        <source>_ShortID_Spring</source>
        <translation>Sto</translation>
    </message>
    <message>
        <source>_ShortID_Thorough</source>
        <translation>Grl</translation>
    </message>
    <message>
        <source>_ShortID_Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>_ShortID_Weekly</source>
        <translation>V</translation>
    </message>
    <message>
        <source>_ShortID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_Special1_Flo</source>
        <translation>Golv: </translation>
    </message>
    <message>
        <source>_Special1_Inv</source>
        <translation>Inventarier: </translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bidaily</source>
        <translation>Varannan dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Vartannat år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Varannan månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Varannan vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Var fjärde månad</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Var fjärde vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quadrennially</source>
        <translation>Vart fjärde år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quarter-yearly</source>
        <translation>Kvartalsvis</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quinquennially</source>
        <translation>Vart femte år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-daily</source>
        <translation>Två gånger dagligen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>Två gånger i månaden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>Två gånger i veckan</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>Två gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gånger om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Tridaily</source>
        <translation>Var tredje dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triennially</source>
        <translation>Vart tredje år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Trimonthly</source>
        <translation>Var sjätte vecka</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Var tredje vecka</translation>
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
        <translation>tim</translation>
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
        <translation>Alla</translation>
    </message>
    <message>
        <source>_WTShort_Cleaning</source>
        <translation>Städ</translation>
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
        <translation>Annat 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Annat 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Annat 3</translation>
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
        <translation>Fönster</translation>
    </message>
    <message>
        <source>_list_Active/Inactive</source>
        <translation>Aktiv/inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Active</source>
        <translation>Yta, aktiv</translation>
    </message>
    <message>
        <source>_list_Area, InActive</source>
        <translation>Yta, inaktiv</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 1</source>
        <translation>Yta, produktion snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Yta, produktion snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Yta, produktion snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Yta, produktion, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Yta, produktion, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Yta, produktion, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Yta, produktion, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Yta, produktion, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Yta, produktion, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Yta, arbetsyta, genomsnitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Yta, arbetsyta, genomsnitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Yta, arbetsyta, genomsnitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Yta, arbetsyta, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Yta, arbetsyta, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Yta, arbetsyta, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Yta, arbete snitt, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Yta, arbete snitt, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Yta, arbete snitt, period 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Yta, arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Yta, arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Yta, arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Yta, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Yta, skillnad</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Yta, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Yta, netto totalt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basuppsättning</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basmodell</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Byggnadsvåning-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Byggnadsvåning-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Byggnadsvåning-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Byggnadsvåningens namn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Byggnadsvåningens nummer</translation>
    </message>
    <message>
        <source>_list_Building ID</source>
        <translation>Byggnads-ID</translation>
    </message>
    <message>
        <source>_list_Building ID and Name</source>
        <translation>Byggnads-ID och namn</translation>
    </message>
    <message>
        <source>_list_Building ID or Number</source>
        <translation>Byggnads-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Name</source>
        <translation>Byggnadsnamn</translation>
    </message>
    <message>
        <source>_list_Building Number</source>
        <translation>Byggnadsnummer</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Customer Related</source>
        <translation>Ber. kostnader, kundrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Ber. kostnader, avdelningsrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Ber. kostnader, objekt- och metodrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Ber. kostnader, arbetsplansrelaterad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Ber. tid, ytbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Ber. tid, daglig frekvens under period 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Ber. tid, daglig frekvens under period 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Ber. tid, daglig frekvens under period 3</translation>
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
        <translation>Ber. tid, inkl. storstädning</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Ber. tid, objektbaserad</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Ber. tid, enkel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Ber. tid, trimbaserad</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifiering</translation>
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
        <translation>Kostnad, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Kostnad, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Kostnad, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Kostnad, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Kostnad, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Kostnad, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Kostnad, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Kostnad, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Kostnad, period 3, trim</translation>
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
        <translation>Kostnad, storstädning</translation>
    </message>
    <message>
        <source>_list_Customer Group ID</source>
        <translation>Kundgrupp-ID</translation>
    </message>
    <message>
        <source>_list_Customer Group ID and Name</source>
        <translation>Kundgrupp-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Name</source>
        <translation>Kundgruppens namn</translation>
    </message>
    <message>
        <source>_list_Customer Group Number</source>
        <translation>Kundgruppens nummer</translation>
    </message>
    <message>
        <source>_list_Customer ID</source>
        <translation>Kund-ID</translation>
    </message>
    <message>
        <source>_list_Customer ID and Name</source>
        <translation>Kund-ID och namn</translation>
    </message>
    <message>
        <source>_list_Customer ID or Number</source>
        <translation>Kund-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Customer Name</source>
        <translation>Kundnamn</translation>
    </message>
    <message>
        <source>_list_Customer Number</source>
        <translation>Kundnummer</translation>
    </message>
    <message>
        <source>_list_Database Name</source>
        <translation>Databasnamn</translation>
    </message>
    <message>
        <source>_list_Database Path and Name</source>
        <translation>Databasens sökväg och namn</translation>
    </message>
    <message>
        <source>_list_Department A</source>
        <translation>Avdelning, Typ A</translation>
    </message>
    <message>
        <source>_list_Department A Short</source>
        <translation>Avd. A</translation>
    </message>
    <message>
        <source>_list_Department B</source>
        <translation>Avdelning, Typ B</translation>
    </message>
    <message>
        <source>_list_Department B Short</source>
        <translation>Avd. B</translation>
    </message>
    <message>
        <source>_list_Department C</source>
        <translation>Avdelning, Typ C</translation>
    </message>
    <message>
        <source>_list_Department C Short</source>
        <translation>Avd. C</translation>
    </message>
    <message>
        <source>_list_Department D</source>
        <translation>Avdelning, Typ D</translation>
    </message>
    <message>
        <source>_list_Department D Short</source>
        <translation>Avd. D</translation>
    </message>
    <message>
        <source>_list_Department E</source>
        <translation>Avdelning, Typ E</translation>
    </message>
    <message>
        <source>_list_Department E Short</source>
        <translation>Avd. E</translation>
    </message>
    <message>
        <source>_list_Department F</source>
        <translation>Avdelning, Typ F</translation>
    </message>
    <message>
        <source>_list_Department F Short</source>
        <translation>Avd. F</translation>
    </message>
    <message>
        <source>_list_Department G</source>
        <translation>Avdelning, Typ G</translation>
    </message>
    <message>
        <source>_list_Department G Short</source>
        <translation>Avd. G</translation>
    </message>
    <message>
        <source>_list_Department H</source>
        <translation>Avdelning, Typ H</translation>
    </message>
    <message>
        <source>_list_Department H Short</source>
        <translation>Avd. H</translation>
    </message>
    <message>
        <source>_list_Department I</source>
        <translation>Avdelning, Typ I</translation>
    </message>
    <message>
        <source>_list_Department I Short</source>
        <translation>Avd. I</translation>
    </message>
    <message>
        <source>_list_Department J</source>
        <translation>Avdelning, Typ J</translation>
    </message>
    <message>
        <source>_list_Department J Short</source>
        <translation>Avd. J</translation>
    </message>
    <message>
        <source>_list_DrawingState</source>
        <translation>Ritningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Externa ritningar</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, tak</translation>
    </message>
    <message>
        <source>_list_Factor, floor</source>
        <translation>Faktor, golv</translation>
    </message>
    <message>
        <source>_list_Factor, inventory</source>
        <translation>Faktor, inventarier</translation>
    </message>
    <message>
        <source>_list_Factor, outdoor work</source>
        <translation>Faktor, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, vägg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, fönster</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1</source>
        <translation>Golvmetod, normal, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 1</source>
        <translation>Golvmetod, normal, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 2</source>
        <translation>Golvmetod, normal, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 1, period 3</source>
        <translation>Golvmetod, normal, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2</source>
        <translation>Golvmetod, normal, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 1</source>
        <translation>Golvmetod, normal, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 2</source>
        <translation>Golvmetod, normal, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, normal, method 2, period 3</source>
        <translation>Golvmetod, normal, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 1</source>
        <translation>Golvmetod, periodisk 1, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 1, method 2</source>
        <translation>Golvmetod, periodisk 1, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 1</source>
        <translation>Golvmetod, periodisk 2, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, periodic 2, method 2</source>
        <translation>Golvmetod, periodisk 2, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 1</source>
        <translation>Golvmetod, storstädning, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Golvmetod, storstädning, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1</source>
        <translation>Golvmetod, grundlig, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 1</source>
        <translation>Golvmetod, grundlig, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 2</source>
        <translation>Golvmetod, grundlig, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 1, period 3</source>
        <translation>Golvmetod, grundlig, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2</source>
        <translation>Golvmetod, grundlig, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 1</source>
        <translation>Golvmetod, grundlig, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 2</source>
        <translation>Golvmetod, grundlig, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, thorough, method 2, period 3</source>
        <translation>Golvmetod, grundlig, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1</source>
        <translation>Golvmetod, trim, metod 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 1</source>
        <translation>Golvmetod, trim, metod 1, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 2</source>
        <translation>Golvmetod, trim, metod 1, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 1, period 3</source>
        <translation>Golvmetod, trim, metod 1, period 3</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2</source>
        <translation>Golvmetod, trim, metod 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 1</source>
        <translation>Golvmetod, trim, metod 2, period 1</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 2</source>
        <translation>Golvmetod, trim, metod 2, period 2</translation>
    </message>
    <message>
        <source>_list_Floor method, trim, method 2, period 3</source>
        <translation>Golvmetod, trim, metod 2, period 3</translation>
    </message>
    <message>
        <source>_list_Floor type</source>
        <translation>Golvtyp</translation>
    </message>
    <message>
        <source>_list_Free Text</source>
        <translation>Fritext</translation>
    </message>
    <message>
        <source>_list_Frequency profile, ceiling</source>
        <translation>Frekvensprofil, tak</translation>
    </message>
    <message>
        <source>_list_Frequency profile, floor</source>
        <translation>Frekvensprofil, golv</translation>
    </message>
    <message>
        <source>_list_Frequency profile, inventory</source>
        <translation>Frekvensprofil, inventarier</translation>
    </message>
    <message>
        <source>_list_Frequency profile, outdoor work</source>
        <translation>Frekvensprofil, utomhusarbete</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tilläggstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, vägg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, fönster</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Möbleringsnivå</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 1</source>
        <translation>Grupper A, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 2</source>
        <translation>Grupper A, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsA, Period 3</source>
        <translation>Grupper A, period 3</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 1</source>
        <translation>Grupper B, period 1</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 2</source>
        <translation>Grupper B, period 2</translation>
    </message>
    <message>
        <source>_list_GroupsB, Period 3</source>
        <translation>Grupper B, period 3</translation>
    </message>
    <message>
        <source>_list_Height</source>
        <translation>Höjd</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiennivå</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygienisk rumstyp</translation>
    </message>
    <message>
        <source>_list_ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>_list_ISO Code 1</source>
        <translation>ISO-kod 1</translation>
    </message>
    <message>
        <source>_list_ISO Code 2</source>
        <translation>ISO-kod 2</translation>
    </message>
    <message>
        <source>_list_ISO Code 3</source>
        <translation>ISO-kod 3</translation>
    </message>
    <message>
        <source>_list_ISO Code 4</source>
        <translation>ISO-kod 4</translation>
    </message>
    <message>
        <source>_list_ISO Code 5</source>
        <translation>ISO-kod 5</translation>
    </message>
    <message>
        <source>_list_ISO Code 6</source>
        <translation>ISO-kod 6</translation>
    </message>
    <message>
        <source>_list_ISO Code Any</source>
        <translation>ISO-kod, valfri</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifiering</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal bilder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Bildreferenser</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkända inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptansprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Oavslutade inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Underkända inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektör</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Nivåtyp</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Nivågrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Nivåbilder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås upp</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsstatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygienprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygienprofil, primär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygienprofil, sekundär</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygienprofil, tertiär</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kortnamn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Anteckning</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekt på nivå</translation>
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
        <translation>Parameter 1, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 10</source>
        <translation>Parameter 10, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 11</source>
        <translation>Parameter 11, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 12</source>
        <translation>Parameter 12, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 13</source>
        <translation>Parameter 13, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 14</source>
        <translation>Parameter 14, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 15</source>
        <translation>Parameter 15, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 16</source>
        <translation>Parameter 16, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 17</source>
        <translation>Parameter 17, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 18</source>
        <translation>Parameter 18, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 19</source>
        <translation>Parameter 19, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 2</source>
        <translation>Parameter 2, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 20</source>
        <translation>Parameter 20, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 3</source>
        <translation>Parameter 3, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 4</source>
        <translation>Parameter 4, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 5</source>
        <translation>Parameter 5, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 6</source>
        <translation>Parameter 6, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 7</source>
        <translation>Parameter 7, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 8</source>
        <translation>Parameter 8, text</translation>
    </message>
    <message>
        <source>_list_ParameterText, type 9</source>
        <translation>Parameter 9, text</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 1</source>
        <translation>Alt. programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 2</source>
        <translation>Alt. programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, alt. period 3</source>
        <translation>Alt. programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1</source>
        <translation>Programkod, period 1</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 1, text</source>
        <translation>Programkod, period 1, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2</source>
        <translation>Programkod, period 2</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 2, text</source>
        <translation>Programkod, period 2, text</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3</source>
        <translation>Programkod, period 3</translation>
    </message>
    <message>
        <source>_list_Programcode, periode 3, text</source>
        <translation>Programkod, period 3, text</translation>
    </message>
    <message>
        <source>_list_Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>_list_Room group</source>
        <translation>Rumsgrupp</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbetsledare</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbetsledare, period 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbetsledare, period 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbetsledare, period 3</translation>
    </message>
    <message>
        <source>_list_Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 1</source>
        <translation>Primärt team, period 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 2</source>
        <translation>Primärt team, period 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Period 3</source>
        <translation>Primärt team, period 3</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 1</source>
        <translation>Primärt team, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Team Primary, Periodic 2</source>
        <translation>Primärt team, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Team Primary, Spring Cleaning</source>
        <translation>Primärt team, storstädning</translation>
    </message>
    <message>
        <source>_list_Teams, Period 1</source>
        <translation>Team, period 1</translation>
    </message>
    <message>
        <source>_list_Teams, Period 2</source>
        <translation>Team, period 2</translation>
    </message>
    <message>
        <source>_list_Teams, Period 3</source>
        <translation>Team, period 3</translation>
    </message>
    <message>
        <source>_list_Time, period 1, basis</source>
        <translation>Tid, period 1, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, period 1, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 1, trim</source>
        <translation>Tid, period 1, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 2, basis</source>
        <translation>Tid, period 2, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 2, total</source>
        <translation>Tid, period 2, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 2, trim</source>
        <translation>Tid, period 2, trim</translation>
    </message>
    <message>
        <source>_list_Time, period 3, basis</source>
        <translation>Tid, period 3, bas</translation>
    </message>
    <message>
        <source>_list_Time, period 3, total</source>
        <translation>Tid, period 3, totalt</translation>
    </message>
    <message>
        <source>_list_Time, period 3, trim</source>
        <translation>Tid, period 3, trim</translation>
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
        <translation>Tid, storstädning</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ej tilldelat arbete, period 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ej tilldelat arbete, period 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ej tilldelat arbete, period 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Volym</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>FP basmodell</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>FP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>FP yta</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>FP omkrets</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>FP stora rutor</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>FP längd</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>FP normala rutor</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 1</source>
        <translation>FP parameter 1</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 2</source>
        <translation>FP parameter 2</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 3</source>
        <translation>FP parameter 3</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 4</source>
        <translation>FP parameter 4</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 5</source>
        <translation>FP parameter 5</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 6</source>
        <translation>FP parameter 6</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 7</source>
        <translation>FP parameter 7</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 8</source>
        <translation>FP parameter 8</translation>
    </message>
    <message>
        <source>_list_WP_Parameter, type 9</source>
        <translation>FP parameter 9</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 1</source>
        <translation>FP parameter 1, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 2</source>
        <translation>FP parameter 2, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 3</source>
        <translation>FP parameter 3, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 4</source>
        <translation>FP parameter 4, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 5</source>
        <translation>FP parameter 5, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 6</source>
        <translation>FP parameter 6, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 7</source>
        <translation>FP parameter 7, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 8</source>
        <translation>FP parameter 8, text</translation>
    </message>
    <message>
        <source>_list_WP_ParameterText, type 9</source>
        <translation>FP parameter 9, text</translation>
    </message>
    <message>
        <source>_list_WP_SmallPanes</source>
        <translation>FP små rutor</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>FP bredd</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Väggprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Väggyta</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Fönsterprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbetsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primär arbetsplan, period 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primär arbetsplan, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primär arbetsplan, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primär arbetsplan, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primär arbetsplan, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primär arbetsplan, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primär arbetsplan, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primär arbetsplan, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primär arbetsplan, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primär arbetsplan, period 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primär arbetsplan, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primär arbetsplan, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primär arbetsplan, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primär arbetsplan, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primär arbetsplan, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primär arbetsplan, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primär arbetsplan, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primär arbetsplan, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primär arbetsplan, period 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primär arbetsplan, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primär arbetsplan, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primär arbetsplan, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primär arbetsplan, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primär arbetsplan, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primär arbetsplan, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primär arbetsplan, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primär arbetsplan, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primär arbetsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primär arbetsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primär arbetsplan, storstädning</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primär arbetsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primär arbetsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primär arbetsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primär arbetsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primär arbetsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primär arbetsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primär arbetsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primär arbetsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primär arbetsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primär arbetsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primär arbetsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primär arbetsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primär arbetsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primär arbetsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primär arbetsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbetsplaner, period 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbetsplaner, period 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbetsplaner, period 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbetsplaner, period 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbetsplaner, period 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbetsplaner, period 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbetsplaner, period 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbetsplaner, period 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbetsplaner, period 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbetsplaner, period 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbetsplaner, period 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbetsplaner, period 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbetsplaner, period 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbetsplaner, period 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbetsplaner, period 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbetsplaner, period 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbetsplaner, period 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbetsplaner, period 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbetsplaner, period 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbetsplaner, period 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbetsplaner, period 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbetsplaner, period 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbetsplaner, period 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbetsplaner, period 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbetsplaner, period 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbetsplaner, period 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbetsplaner, period 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbetsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbetsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbetsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbetsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbetsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbetsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbetsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbetsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbetsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbetsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbetsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbetsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbetsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbetsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbetsplaner, per. 3/PT4</translation>
    </message>
    <message>
        <source>alt.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>beräknas under ...</translation>
    </message>
    <message>
        <source>cmin.</source>
        <translation>cmin.</translation>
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
        <source>hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>marked object(s) to:</source>
        <translation type="unfinished"></translation>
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
        <source>m²/hour</source>
        <translation>m²/timme</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>beräknas inte</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>varav</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>st.</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per år</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>u/faktor</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m/faktor</translation>
    </message>
</context>
</TS>
