<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Sletter:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Genberegner:   %1</translation>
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
        <translation>"%1" [medtaget]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ikke medt.]</translation>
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
&#13;Tryk på Ja for at fortsætte opdateringen af rapporter, eller på Ja til alle for at ignorere alle fejl</translation>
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
        <translation>%1   (%2/sek.)      Anslået samlet tid:  %3</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  afdelinger</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbejdsplaner</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antal: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' er ikke et gyldigt tal</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' er ukendt</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Tilføj</translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Luk</translation>
    </message>
    <message>
        <source>&amp;Closex</source>
        <translation>&amp;Luk</translation>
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
        <translation>'Periode %1'</translation>
    </message>
    <message>
        <source>'Period 1'</source>
        <translation>'Periode 1'</translation>
    </message>
    <message>
        <source>'Period 2'</source>
        <translation>'Periode 2'</translation>
    </message>
    <message>
        <source>'Period 3'</source>
        <translation>'Periode 3'</translation>
    </message>
    <message>
        <source>( Cleaning Time /</source>
        <translation>( Rengøringstid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspektion /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskine /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Andet arbejde, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Andet arbejde, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Andet arbejde, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Udendørsarbejde /</translation>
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
        <translation>( Vinduespuds. /</translation>
    </message>
    <message>
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Oprindeligt baseret på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Nogle)</translation>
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
        <translation>&lt; Gennemse for flere ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardbruger &gt;&gt;</translation>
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
        <translation>&lt;&lt; Objektet findes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Gennemse for flere ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbejdsareal  /  arbejdstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Der findes allerede en database med samme navn, prøv et andet navn.</translation>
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
        <translation>Godkendt</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkendt uden inspektion</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 er kvalitetsprofilen
for lav til hygiejneniveauet for den valgte hygiejniske rumtype.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 passer den valgte hygiejniske rumtype
bedre sammen med en anden kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktivt niveau</translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv periode</translation>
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
        <translation>Føj ændringerne til databasen.</translation>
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
        <translation>Tilføjer rum</translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <translation>Alle</translation>
    </message>
    <message>
        <source>All </source>
        <translation>Alle </translation>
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
        <translation>Alle perioder</translation>
    </message>
    <message>
        <source>All Plantypes</source>
        <translation>Alle plantyper</translation>
    </message>
    <message>
        <source>All assigned to workplans.</source>
        <translation>Alt tildelt arbejdsplaner.</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle data går tabt, er du sikker på, at du vil slette?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All periods</source>
        <translation>Alle perioder</translation>
    </message>
    <message>
        <source>All plantypes</source>
        <translation>Alle plantyper</translation>
    </message>
    <message>
        <source>All worktypes</source>
        <translation>Alle arbejdstyper</translation>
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
        <translation>Alternative niveaunavne</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Rund altid ned</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Rund altid ned (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Rund altid op</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antal</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antal i brug</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forbindelsen til datakilden med meddelelsen:
&#13;%1
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forbindelsen til datakilden med meddelelsen:
&#13;Der er ingen datagrænseflade til denne forbindelsestype.
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Der opstod en fejl under forsøget på at åbne databasen:
&#13;
&#13;%1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Tid til den sidste bekræftelse. Alle data går tabt, er du sikker på, at du vil slette?</translation>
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
        <translation>Er du sikker på, at du vil flytte dette objekt&#13;
og dets tilknyttede elementer?</translation>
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
        <translation>Er du sikker på, at du vil ændre arbejdstypetilknytningen for alle valgte objekter?</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Areal</translation>
    </message>
    <message>
        <source>Area (%1)</source>
        <translation>Areal (%1)</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Arealbaseret</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Arealbaseret m/tid</translation>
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
        <translation>Arealbaseret datavisning.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Areal/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Areal/prod./gns.</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Areal/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Areal/produkt.(gns. dagl.)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Areal/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Areal/arb./gns.</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Areal/arbejds</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Areal/arbejds(gns. dagl.)</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Arealbaseret faktor</translation>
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
        <translation>Tildel til alle objekt-/arbejdstyper</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling af "omkostningsgruppe %1" til bestemte arbejdstyper (objekt-/arbejdstype).
Venstreklik for at tildele og højreklik for at fjerne tildelingen.</translation>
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
        <translation>Godkendelse:</translation>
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
        <translation>Findes</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gennemsnitlige daglige omkostninger</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gennemsnitlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Gennemsnitligt dagligt arbejdsareal, m²</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Gns. produktion</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Afventer resultater</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Baggrundsfarve</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Grundrunde</translation>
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
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Tilkn. basissæt</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodel</translation>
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
        <translation>Basismodellens arealbaserede datavisning.</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basismodellens objektbaserede datavisning.</translation>
    </message>
    <message>
        <source>Basismodel simple-based data representation.</source>
        <translation>Basismodellens enkle datavisning.</translation>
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
        <translation>Da kunden har et eller flere låste niveauer, køres slutberegningen flere gange for at få et præcist resultat.</translation>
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
        <translation>Bitmapbilledet er ugyldigt</translation>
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
        <translation>Vinduesparametrene bruges både i basismodellen&#13;
og i basismodellen for vinduespolering.&#13;
&#13;
Vær opmærksom på, at denne parameter påvirker begge beregninger.</translation>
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
        <translation>Bygning</translation>
    </message>
    <message>
        <source>Building Floors</source>
        <translation>Bygningsetager</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Bygningsgruppe</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Etageskift</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Etageskift (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Bygningens etager</translation>
    </message>
    <message>
        <source>Building group</source>
        <translation>Bygningsgruppe</translation>
    </message>
    <message>
        <source>Building part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building shifts</source>
        <translation>Bygningsskift</translation>
    </message>
    <message>
        <source>Building shifts (+ return)</source>
        <translation>Bygningsskift (+ retur)</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bygninger</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men slået FRA på niveauet!</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - overskrifter for gittertyper</translation>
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
        <translation>Beregnings- og tegningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beregner akkumulerede parametre...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beregner akkumulerede summer... %1/%2</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beregn følgende plantype(r)</translation>
    </message>
    <message>
        <source>Calculate object as area-based</source>
        <translation>Beregn objektet arealbaseret</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beregning - andet</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beregning - produktion</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Beregningsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Beregning af fællesareal sker ...</translation>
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
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulleret</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Annuller</translation>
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
        <translation>Filen kan ikke skrives. %1</translation>
    </message>
    <message>
        <source>Cei</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Cei.</source>
        <translation>Loft</translation>
    </message>
    <message>
        <source>Ceiling</source>
        <translation>Loft</translation>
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
        <translation>Skift mappe</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flyt fanerne til...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Skift fanernes udseende til...</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Skift arbejdstype (på valgte objekter)</translation>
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
        <translation>Skift placering af kundedatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Ændringsmappe:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Ret forkerte programkoder?</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change time format (settings can be changed in usersettings)</source>
        <translation>Skift tidsformat (indstillingerne kan ændres i brugerindstillingerne)</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Skift placering af brugerdatabasen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Ændret</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Der er foretaget ændringer, som påvirker den samlede beregning.&#13;
Genberegn kunde?</translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Character</source>
        <translation>Tegn</translation>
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
        <translation>Omkreds</translation>
    </message>
    <message>
        <source>Circumference based</source>
        <translation>Omkredsbaseret</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkredsbaseret m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>By</translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengøring</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Rengøringsdage</translation>
    </message>
    <message>
        <source>Cleaning, Technical, Machine</source>
        <translation>Rengøring, teknisk, maskine</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Ryd</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Ryd søgeresultater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Luk</translation>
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
        <translation>Kommentarer og noter</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beregning af fællesareal</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Fællesareal beregnes på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Forbindelsesegenskaber</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Forbindelse:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilknytninger</translation>
    </message>
    <message>
        <source>Consultant</source>
        <translation>Konsulent</translation>
    </message>
    <message>
        <source>Contact %1</source>
        <translation>Kontakt %1</translation>
    </message>
    <message>
        <source>Contact Data</source>
        <translation>Kontaktdata</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact names</source>
        <translation>Kontaktnavne</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakt din produktsupport, og genstart programmet.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Indhold</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiér</translation>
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
        <translation>Kopiér alt</translation>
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
        <translation>Kopierer databasen, det kan tage flere minutter.</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korrektion</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Omkostning</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Omkostning pr. time for den aktuelle kundes "omkostningsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost/hour</source>
        <translation>Omkostning/time</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Omkostning/runde</translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation>Omkostning/år</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Omkostninger</translation>
    </message>
    <message>
        <source>Costs, split on periods, object- and worktype</source>
        <translation>Omkostninger fordelt på perioder, objekt- og arbejdstype</translation>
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
        <translation>Opret</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Opret en ny database</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opret mappe</translation>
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
        <translation>Opretter en ny mappe</translation>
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
        <translation>Aktuelt basismodelsæt:</translation>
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
        <translation>Aktuel status</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Group</source>
        <translation>Kundegruppe</translation>
    </message>
    <message>
        <source>Customer ID</source>
        <translation>Kunde-ID</translation>
    </message>
    <message>
        <source>Customer Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customer Options</source>
        <translation>Kundeindstillinger</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kundedel</translation>
    </message>
    <message>
        <source>Customer Related Folder.&#13;
&#13;
[Left-click mouse] Open folder to view containing files.&#13;
[Right-click mouse] Select folder for the cusomer related documents.</source>
        <translation>Kundens mappe.&#13;
&#13;
[Venstreklik] Åbn mappen for at se filerne i den.&#13;
[Højreklik] Vælg mappen til kundens dokumenter.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundesøgning</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Informationsfilen for kundedatabasen findes ikke!</translation>
    </message>
    <message>
        <source>Customer group</source>
        <translation>Kundegruppe</translation>
    </message>
    <message>
        <source>Customer part</source>
        <translation>Kundedel</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundespecifikke ISO-kodenavne</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundespecifikke kontaktnavne</translation>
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
        <translation>Mappe til kundens billeder/fotos.&#13;
&#13;
[Venstreklik] Åbn mappen for at se filerne i den.&#13;
[Højreklik] Vælg mappen til kundens billeder/fotos.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpas</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Kunne ikke kopiere en fil, prøv igen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINDSTILLINGER</translation>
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
        <translation>Dataforbindelse</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Dataforbindelse - vælg en kundedatabase...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Dataforbindelse - vælg en server...</translation>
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
&#13;er fra en ældre version af Kalvora.
&#13;Data opdateres til den krævede version.
&#13;
&#13;For at undgå fejl skal du sikre dig, at du har en sikkerhedskopi af disse data.
&#13;Fortsæt ikke, før du er sikker !!
&#13;
&#13;Kalvora forsøger også at lave en sikkerhedskopi,
&#13;Sikkerhedskopien placeres i
&#13;#d#
&#13;
&#13;MEN BRUG IKKE DENNE SOM DEN ENESTE SIKKERHEDSKOPI !!
&#13;Brinlow fraskriver sig ethvert ansvar for datatab
&#13;som følge af opdateringen. Du gør dette på eget ansvar!
&#13;
&#13;SØRG DERFOR FOR AT HAVE DIN EGEN SIKKERHEDSKOPI, FØR DU FORTSÆTTER !!</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databasestyring</translation>
    </message>
    <message>
        <source>Database:</source>
        <translation>Database:</translation>
    </message>
    <message>
        <source>Databases on other servers can't be deleted.</source>
        <translation>Databaser på andre servere kan ikke slettes.</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Dato: #1   Tid: #2   /#3</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dage pr. år</translation>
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
        <translation>Standardtekster for rum</translation>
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
        <translation>Standardværdier for denne side</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardværdier for alle sider</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slet</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Slet database(r)</translation>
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
        <translation>Afd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Afdeling</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Afdeling %1</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Valg af afdeling</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tilføjelse af afdeling</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Afdelingstilknytning</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Afdelingsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Afdelingsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Afdelingsprocent</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Afdeling, type %1</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Afdelinger</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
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
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
    </message>
    <message>
        <source>Detail reg.</source>
        <translation>Detailreg.</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Details  [%1 Marked]</source>
        <translation>Detaljer  [%1 markeret]</translation>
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
        <translation>Bemærk forskel !!
Den valgte hygiejniske rumtype afviger fra basismodellens indstilling.

Dobbeltklik for at hente indstillingerne fra basismodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Frekvensen afviger fra serviceprofilens indstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Programmet afviger fra serviceprofilens indstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Bemærk forskel !!
Kvalitetsprofilen afviger fra serviceprofilens indstilling.</translation>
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
        <translation>Dimensioner (areal osv.)</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen findes allerede!</translation>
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
        <translation>Genberegn IKKE låste niveauer!</translation>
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
        <translation>Vil du indlæse indstillingerne for korte og lange frekvens-&#13;
beskrivelser fra dine standardindstillinger?</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't include methods</source>
        <translation>Medtag ikke metoder</translation>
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
        <translation>Gem ikke objektet</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Gem ikke oplysningerne om tillægstid.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Brug ingen trimberegning på kunden</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation>Der er fundet dubletter i NIR-risikopunktdata i inspektionen - de slettes før import!</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Kladde</translation>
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
        <translation>Tekst til tegningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Tegning(er) findes</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawings</source>
        <translation>Tegninger</translation>
    </message>
    <message>
        <source>Drawn</source>
        <translation>Tegnet</translation>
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
        <translation>E-mail</translation>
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
        <translation>Slutberegning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Slutberegning   (%1  %2)  [aktiv plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Slutberegningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Der findes en slutberegningsfaktor på denne plantype,&#13;
men den er deaktiveret.&#13;
&#13;
Klik for at aktivere faktoren igen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Der findes en slutberegningsfaktor på denne plantype.&#13;
Klik for at deaktivere faktoren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Afsluttet</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fejl</translation>
    </message>
    <message>
        <source>Error accessing data set</source>
        <translation>Fejl ved adgang til datasættet</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Fejl ved oprettelse af mappe!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Fejl ved nedlæggelse af alle lister</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Fejl ved søgning efter skema for stikprøveniveauer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Fejl i programinfo!!!!</translation>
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
        <translation>Fejl ved indlæsning af data, med meddelelsen:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Fejl ved læsning af tegningen med meddelelsen:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Fejl ved genberegning af niveauer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Fejl ved genberegning af arbejdsplaner.</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Fejl ved opdatering af rapporten %1
&#13;Fejlmeddelelse: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Fejl ved opdatering af systemrapporterne!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Fejl!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Fejl!!!</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Hver 14. dag</translation>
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
        <translation>Inspektionsresultat eksporteret som CSV</translation>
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
        <translation>Faktor for beregnede loftobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated floor objects.</source>
        <translation>Faktor for beregnede gulvobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated inventory objects.</source>
        <translation>Faktor for beregnede inventarobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated outdoor objects.</source>
        <translation>Faktor for beregnede udendørsobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor for beregnet tillægstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor for beregnede vægobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor for beregnede vindueobjekter.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktoroplysninger</translation>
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
        <translation>Falsk</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Feltet '%1' blev ikke fundet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Find kunde...</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Find næste</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Færdig</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
    </message>
    <message>
        <source>Flat Buttons</source>
        <translation>Flade knapper</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Division med nul (flydende tal)</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floor And Floor Method</source>
        <translation>Gulv og gulvmetode</translation>
    </message>
    <message>
        <source>Floor Group</source>
        <translation>Gulvgruppe</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Gulvdel</translation>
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
        <translation>Gulvgruppe</translation>
    </message>
    <message>
        <source>Floor part</source>
        <translation>Gulvdel</translation>
    </message>
    <message>
        <source>Floor types</source>
        <translation>Gulvtyper</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Etager</translation>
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
        <translation>Mappelink</translation>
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
        <translation>Mappenavn</translation>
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
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet skal genstartes, før ændringen får virkning</translation>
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
        <translation>Frekv./prg.kode-faktor</translation>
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
        <translation>Frekvensopdeling</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstekster</translation>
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
        <translation>Fra frekvens:</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/time</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fuldt møbleret</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Møblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Umøbleret</translation>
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
        <translation>Generelle indstillinger</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hent standardtekster</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hent de standarddefinerede tekster.</translation>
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
        <translation>Global ændring</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Gå til en mappe</translation>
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
        <translation>Gitre</translation>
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
        <translation>Har en eller flere aktive inspektioner tilknyttet.&#13;
Hvis dette er en kopi af den oprindelige database, så vælg "Nej" for at beholde inspektionsfilerne...&#13;
&#13;
Skal aktive inspektionsfiler slettes?</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Højde</translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height based</source>
        <translation>Højdebaseret</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Højdebaseret m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjælp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjælp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjælp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Skjult inspektion</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Skjul undertypeinfo ved udskrift af plantegning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Ferie/helligdage</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Timer</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>Hygienic Levels</source>
        <translation>Hygiejneniveauer</translation>
    </message>
    <message>
        <source>Hygienic Roomtype</source>
        <translation>Hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>Hygienic Roomtypes</source>
        <translation>Hygiejniske rumtyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygiejnisk rumtype</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Af sikkerhedshensyn spørger jeg igen. Alle data går tabt, er du sikker på, at du vil slette?</translation>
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
        <translation>ISO-kode(r) findes</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kode %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-kodenavne</translation>
    </message>
    <message>
        <source>Image Folder Link</source>
        <translation>Mappelink til billeder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Billede(r) findes</translation>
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
        <translation>Importér Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importér Paradox-data...</translation>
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
        <translation>Importér...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerer rækker fra %1</translation>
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
        <translation>Inaktivt niveau</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Medtag 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Medtag alle metoder</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Medtag metoder (ved oprettelse)</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Medtag kun rumgrupper, rum og rumdele i resultatet.</translation>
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
        <translation>Øg/mindsk med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Øg/mindsk med 10</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation>Indeks/nummer</translation>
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
        <translation>Angiv en destination</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Indsæt</translation>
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
        <translation>Angiv navnet på den server, hvor Microsoft SQL Server er placeret.</translation>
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
        <translation>Insp.reng.</translation>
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
        <translation>Inspektionsresultater</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspektionsresultater, godkendt/afvist</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspektion rengøring</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspektion (rengøring)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspektionsfil uploadet</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspektioner</translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Inspectors</source>
        <translation>Inspektører</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruktioner findes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltalsoverløb</translation>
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
        <translation>Ugyldig typekonvertering af klasse</translation>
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
        <translation>Ugyldigt navn til en database, prøv et andet navn.</translation>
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
        <source>Inverted Search (Opposite Of Search Criteria)</source>
        <translation>Omvendt søgning (det modsatte af søgekriterierne)</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invoice Adress</source>
        <translation>Fakturaadresse</translation>
    </message>
    <message>
        <source>In²/hour</source>
        <translation>In²/time</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Joint pgm.</source>
        <translation>Fælles prg.</translation>
    </message>
    <message>
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - SQL Server-logon</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøgletal</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Store ruder</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Store vinduesruder</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Sidst kendte start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Efternavn</translation>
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
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Længde</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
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
        <translation>Niveaufaktor</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Niveauer genberegnet.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Let</translation>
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
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Indlæs en tidligere gemt hurtigsøgeprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Indlæs en tidligere gemt visningsprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Indlæs søgeliste</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Indlæser brugerens frekvenstekster...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt defineret</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Placering</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Lokationer (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås op for skift af godkendelsestype</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alle omkostninger til den aktuelle værdi (opdater ikke automatisk)</translation>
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
        <translation>Loginfo</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Logon:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lang id</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskine</translation>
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
        <translation>Kopierer filerne i #s# til #d# og opdaterer den valgte database...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuel indtastning</translation>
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
        <translation>Forskel på store og små bogstaver</translation>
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
        <translation>Meddelelse</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Metode</translation>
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
        <translation>Mandag</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
    </message>
    <message>
        <source>Months/year</source>
        <translation>Måneder/år</translation>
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
        <translation>Flyt ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flyt op</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytning af objekt(er)</translation>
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
        <translation>NIR-hygiejneprofiler og rumstatusinfo</translation>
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
        <translation>NIR primær profil</translation>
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
        <translation>NIR sekundær profil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiær profil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEJ</translation>
    </message>
    <message>
        <source>NOT %1</source>
        <translation>IKKE %1</translation>
    </message>
    <message>
        <source>NOT %1 - %2</source>
        <translation>IKKE %1 - %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Navn</translation>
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
        <translation>Navne</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nye data importeret</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Ny database</translation>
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
        <translation>Næste</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Næste %1</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Næste niveau</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Næste niveau    [SHIFT+] Tidligere valgt element på næste niveau  (%1)</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nej</translation>
    </message>
    <message>
        <source>No Group</source>
        <translation>Ingen gruppe</translation>
    </message>
    <message>
        <source>No ISO-Code(s)</source>
        <translation>Ingen ISO-kode(r)</translation>
    </message>
    <message>
        <source>No Image(s)</source>
        <translation>Ingen billeder</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ingen tegning(er)</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantype</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antal vinduer</translation>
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
        <translation>Normalt møbleret</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale ruder</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normale vinduesruder</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ikke inspiceret</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ikke startet</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ikke startet, annulleret</translation>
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
        <translation>Ikke tegnet</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Findes ikke</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Ikke afrundet</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Vises ikke</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Intet</translation>
    </message>
    <message>
        <source>OFF</source>
        <translation>FRA</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>TIL</translation>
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
        <translation>Objektbaseret datavisning.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekter</translation>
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
        <translation>Én ad gangen (ikke samtidig)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>En eller flere plantyper har fået tilføjet korrektionsfaktorer fra slutberegningen.&#13;
Derfor giver denne beregning ingen brugbare data om tid og omkostning.&#13;
Du kan stadig starte genberegningen ved at trykke på [START]-knappen igen,&#13;
men vær opmærksom på, at resultatet kan variere.&#13;
&#13;
Tryk på [START]-knappen igen for at starte genberegningen.</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åbn</translation>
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
        <translation>Åbn den valgte database</translation>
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
        <translation>Oprettet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Oprind.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Oprindeligt baseret på tid</translation>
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
        <translation>Andre parametre</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Andet arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Andet arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Andet arb.3</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andre tilknytningsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andre kunders indstillinger</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andre funktioner</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Andre met.</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Andet arbejde, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Andet arbejde, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Andet arbejde, t.3</translation>
    </message>
    <message>
        <source>Other work, type 1</source>
        <translation>Andet arbejde, type 1</translation>
    </message>
    <message>
        <source>Other work, type 2</source>
        <translation>Andet arbejde, type 2</translation>
    </message>
    <message>
        <source>Other work, type 3</source>
        <translation>Andet arbejde, type 3</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Ude</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ude</translation>
    </message>
    <message>
        <source>Outdoor</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outdoor Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Outdoor work</source>
        <translation>Udendørsarbejde</translation>
    </message>
    <message>
        <source>Outdoor_x</source>
        <translation>Udendørs</translation>
    </message>
    <message>
        <source>Outside (not between)</source>
        <translation>Udenfor (ikke mellem)</translation>
    </message>
    <message>
        <source>Over %1</source>
        <translation>Over %1</translation>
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
        <translation>Pak</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Pak den markerede database</translation>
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
        <translation>Delvis tildelt arbejdsplaner.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Adgangskode:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Indsæt</translation>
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
        <source>Period 1 + trim</source>
        <translation>Periode 1 + trim</translation>
    </message>
    <message>
        <source>Period 1 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 1 Trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1, trim</source>
        <translation>Periode 1, trim</translation>
    </message>
    <message>
        <source>Period 2</source>
        <translation>Periode 2</translation>
    </message>
    <message>
        <source>Period 2 + trim</source>
        <translation>Periode 2 + trim</translation>
    </message>
    <message>
        <source>Period 2 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 2 Trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2, trim</source>
        <translation>Periode 2, trim</translation>
    </message>
    <message>
        <source>Period 3</source>
        <translation>Periode 3</translation>
    </message>
    <message>
        <source>Period 3 + trim</source>
        <translation>Periode 3 + trim</translation>
    </message>
    <message>
        <source>Period 3 Programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Period 3 Trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Periode 3, trim</translation>
    </message>
    <message>
        <source>Period Type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Period connected factors</source>
        <translation>Periodetilknyttede faktorer</translation>
    </message>
    <message>
        <source>Period definition</source>
        <translation>Periodedefinition</translation>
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
        <translation>Periodisk rengøring 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk rengøring 2</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Runder pr. år for periodisk rengøring og hovedrengøring</translation>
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
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillæg</translation>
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
        <translation>Fysisk hukommelse til rådighed for Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysisk hukommelse:</translation>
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
        <translation>Plantypenavne</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Plantype</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plantype Assignment</source>
        <translation>Plantypetildeling</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantyper: 	%1</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Bemærk, at du har valgt kunder, der bruger forskellige basissæt, og da de fleste søgeelementer (basismodeller, serviceprofiler osv.) bruger id som kriterium, kan de komme i konflikt med hinanden!</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Bemærk, at en eller flere af de valgte kunder har en eller flere aktive slutberegningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Bemærk, at den valgte kunde har en eller flere aktive slutberegningsfaktorer.   Klik her for at åbne "Slutberegning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Bemærk, at disse ændringer er globale og påvirker andre arbejdsplaner, rum, basismodeller og de data, der bruger dem...</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Reducer antallet for at kunne vælge yderligere oplysninger.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Vælg en gyldig databasesti.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vent venligst, mens data
indlæses og udfoldes.</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vent venligst... tæller...</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post Adress</source>
        <translation>Postadresse</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Findes</translation>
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
        <translation>Forrige</translation>
    </message>
    <message>
        <source>Previous %1</source>
        <translation>Forrige %1</translation>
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
        <translation>Udskrevet før inspektion</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspektionsresultat udskrevet</translation>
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
        <translation>Problemer med den aktuelt valgte databasesti.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.gns.</translation>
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
        <translation>Produktion, m²/time</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produktion, m²/time (gennemsnit pr. dag)</translation>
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
        <translation>Program 1, prioriteret</translation>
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
        <translation>Program 2, prioriteret</translation>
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
        <translation>Program 3, prioriteret</translation>
    </message>
    <message>
        <source>Program 3, text</source>
        <translation>Program 3, tekst</translation>
    </message>
    <message>
        <source>Program code</source>
        <translation>Programkode</translation>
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
        <translation>Egenskaber</translation>
    </message>
    <message>
        <source>Properties...</source>
        <translation>Egenskaber...</translation>
    </message>
    <message>
        <source>Property layout</source>
        <translation>Egenskabslayout</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskabslayoutet er for stort</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskabsliste</translation>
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
        <translation>Kvalitetsniveau</translation>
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
        <translation>Genberegn/kalibrer flere gange for at opnå en præcis beregning og behold de aktuelle værdier på låste niveauer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Genberegn</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Genberegn   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Genberegn (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Genberegn kunde %1/%2</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Genberegn kunde %1/%2 - SPRUNGET OVER (ingen plantype valgt)</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Genberegner 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Genberegner %1: %2</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Genberegningsløkke afsluttet (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Status for genberegning</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Reduceret</translation>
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
        <translation>Genindsæt den oprindeligt slutberegnede tid til en ny genberegning.</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Afvist</translation>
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
        <translation>Genindlæs standardværdierne for dette indstillingsark.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Genindlæs lønrelaterede omkostninger på ulåste omkostningsværdier.</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Husk adgangskode</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Genåbnet til indtastning</translation>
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
        <translation>Repræs.</translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Nulstil</translation>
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
        <translation>Gennemgået</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Højre</translation>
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
        <translation>Rumkategorier (basismodeller)</translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Room Part</source>
        <translation>Rumdel</translation>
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
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Rumgruppefaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Rumgrupper</translation>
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
        <translation>Rumdel</translation>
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
        <translation>Rundenr. og navn for periode %1 (%2)</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 ()</source>
        <translation>Rundenr. og navn for periode %1 ()</translation>
    </message>
    <message>
        <source>Round no. and name for period %1 (UNKNOWN)</source>
        <translation>Rundenr. og navn for periode %1 (UKENDT)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Afrunding</translation>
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
        <translation>V&amp;ælg alle</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databaseudveksling (*.sde);;Alle filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-godkendelse</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUM</translation>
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
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Gem</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Gem i hurtigref.</translation>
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
        <translation>Gem søgeliste</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Gem søgeprofilen,
på disk eller
på knapperne til hurtigsøgeprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Gem oplysningerne om tillægstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Gem på disk</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Gem i hurtigref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Gem i visningsref. %1</translation>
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
        <translation>Søg</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Søgefiler (*.seh);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Søg fra</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Søgeinformation</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Søgeliste</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Søgeprofilen er indlejret for dybt</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Søgeprofilen er for stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søgeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Søgeværdien er ikke et tal</translation>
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
        <translation>Vælg</translation>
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
        <translation>Vælg &amp;ingen</translation>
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
        <translation>Vælg en Paradox-database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Vælg en mappe til kundens dokumenter</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Vælg en mappe til kundens billeder</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Vælg alle</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Vælg databaseforbindelse</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Vælg søgning</translation>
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
        <translation>Sendt til enhedsserver</translation>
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
        <translation>Servernavn</translation>
    </message>
    <message>
        <source>Server name:</source>
        <translation>Servernavn:</translation>
    </message>
    <message>
        <source>Servers</source>
        <translation>Servere</translation>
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
        <translation>Tilknytning til serviceprofil</translation>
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
        <translation>Sæt alle faktorer til</translation>
    </message>
    <message>
        <source>Set Factor To</source>
        <translation>Sæt faktor til</translation>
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
        <translation>Skift runder</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>Short/Column Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Vis</translation>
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
        <translation>Vis tilknyttede billeder</translation>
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
        <translation>Vis som</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Vis fast/betalt tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Vis ledig/disponibel tid</translation>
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
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Vis trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Vis trimtekst  (fra kundens indstillinger)</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Vis brugt/planlagt tid</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Vises som tekst</translation>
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
        <translation>Vist tidsperiode</translation>
    </message>
    <message>
        <source>Shown trim round</source>
        <translation>Vist trimrunde</translation>
    </message>
    <message>
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation>Vist trimrunde&#13;
(Brug [Skift]+knap for at vælge flere)</translation>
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
        <translation>Små ruder</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små vinduesruder</translation>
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
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Rumdel</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Særlig stikprøveplan (fælles)</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Særlige trimrunder</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Hovedreng.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Hovedrengøring m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengøring</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standardmetode</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standardoplysninger</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standardafrundet</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standardafrundet (min. 1)</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbejde på trimrunder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Start beregning</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Start genberegning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Starter genberegning af niveauer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Starter genberegning af arbejdsplaner.</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>State/Country</source>
        <translation>Region/land</translation>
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
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stop beregning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stop genberegning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratificeringsplan</translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subname</source>
        <translation>Undernavn</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Sumdetaljer, egen</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Sumdetaljer, i alt</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Søndag</translation>
    </message>
    <message>
        <source>Sup</source>
        <translation>Till</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbejdsledere</translation>
    </message>
    <message>
        <source>Supp.</source>
        <translation>Till.</translation>
    </message>
    <message>
        <source>Suppl. time</source>
        <translation>Tillægstid</translation>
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
        <translation>Skift mellem perioder og tid/omkostning.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Skift mellem perioder.</translation>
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
        <translation>Faner</translation>
    </message>
    <message>
        <source>Taken from the calendar</source>
        <translation>Hentet fra kalenderen</translation>
    </message>
    <message>
        <source>Taken from the customers settings (worktype).</source>
        <translation>Hentet fra kundens indstillinger (arbejdstype).</translation>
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
        <translation>Tekst efter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Tekst før ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstfarve</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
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
        <source>The Buildings</source>
        <translation>Bygningerne</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Etagerne</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antallet af plantyper i brug.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet lukkes!
&#13;
&#13;Kontakt din lokale systemadministrator.</translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The connection to the server is not open</source>
        <translation>Forbindelsen til serveren er ikke åben</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databaseversionen er for høj. Opdater programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Destinationen angiver ingen database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen er kopieret og kan nu vælges.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 findes ikke, opdateringen kan ikke fortsætte.</translation>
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
        <translation>Udvekslingsfilen %1 findes ikke.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Udvekslingsfilen kunne ikke oprettes</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Udvekslingsfilen kunne ikke åbnes</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Udvekslingsfilen kunne ikke læses</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Udvekslingsfilen kunne ikke læses (dens kolonneliste)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Udvekslingsfilen kunne ikke læses (tabel %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Udvekslingsfilen kunne ikke skrives</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Udvekslingsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 er ikke en databaseudvekslingsfil.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen er ugyldig. Angiv en gyldig frekvens.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobbet sluttede med en ukendt fejl.</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Niveauet har ingen ejer</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Niveauegenskaben %1 har ingen overskrift</translation>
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
        <translation>Processen er annulleret!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunne ikke forbinde til serveren.
&#13;Løsning: Kontrollér, at computeren er
&#13;forbundet til serveren, og genstart derefter programmet.</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellerne over rapportelementer har ingen felter FolderID og Name</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Søgningen gav intet resultat; prøv at indsnævre søgekriterierne.
&#13;Det kan fx gøres ved at lade et af kriterierne være tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valgte database kan ikke omdøbes!
&#13;Vælg en anden database, og prøv igen.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte server / database findes ikke,
&#13;eller du har ikke adgang til den.
&#13;
&#13;Sti: %1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte brugerdatabase findes ikke,
&#13;eller du har ikke adgang til den.
&#13;
&#13;Sti: %1
&#13;
&#13;Tryk på OK for at forbinde til en anden, eller Annuller for at afslutte!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Serveren kan ikke skiftes, mens du er logget på.
&#13;Log af, og klik på skift-knappen for at skifte server</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Kilden angiver ingen database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Kildeserveren blev ikke fundet.
&#13;Prøv at kopiere en ny database</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den gemte tegning på %1 byte er for stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summen hører ikke til noget niveau</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen mislykkedes.
&#13;Ændringerne synkroniseres ikke med andre brugere, og data kan gå tabt
&#13;Løsning: Kontrollér, at computeren er forbundet til serveren, og
&#13;genstart derefter programmet.
&#13;Fejlmeddelelse: %1</translation>
    </message>
    <message>
        <source>The synchronization service is not active!
&#13;It will not be possible to synchronize with other users.
&#13;
&#13;The error can occur if the server is not active or the service is not installed on the server.
&#13;Contact your IT administrator.
&#13;
&#13;Error message: %1</source>
        <translation>Synkroniseringstjenesten er ikke aktiv!
&#13;Det vil ikke være muligt at synkronisere med andre brugere.
&#13;
&#13;Fejlen kan opstå, hvis serveren ikke er aktiv, eller tjenesten ikke er installeret på serveren.
&#13;Kontakt din IT-administrator.
&#13;
&#13;Fejlmeddelelse: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Opdateringen/sikkerhedskopieringen af #s# mislykkedes!</translation>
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
        <translation>Der er ingen bruger logget på!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Der er ingen brugerliste.</translation>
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
        <translation>Disse tabeller blev ikke importeret helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dette er IKKE en kundedatabase, men en brugerdatabase.  Find i stedet en kundedatabase.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dette er IKKE en brugerdatabase, men en kundedatabase.  Find i stedet en brugerdatabase.</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will close the program, continue?</source>
        <translation>Programmet lukkes, vil du fortsætte?</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Gulv grundigt</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Gulv og inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inv.</source>
        <translation>Gulv eller inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Gulv eller inv. grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Gulv eller inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Gulv eller inventar grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided</source>
        <translation>Gulv eller inventar grundigt, opdelt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Gulv eller inventar grundigt, opdelt, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Gulv+inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundigt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundigt</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundig met.</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Skærpet</translation>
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
        <translation>Detaljer om tid &amp; omkostninger</translation>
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
        <translation>Tidsrepræsentation</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid repræsenteret.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tid brugt: %1</translation>
    </message>
    <message>
        <source>Time/Cost</source>
        <translation>Tid/omkostning</translation>
    </message>
    <message>
        <source>Time/Cost details</source>
        <translation>Tid/omkostning-detaljer</translation>
    </message>
    <message>
        <source>Time/day</source>
        <translation>Tid/dag</translation>
    </message>
    <message>
        <source>Time/round</source>
        <translation>Tid/runde</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tid/uge</translation>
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
        <translation>For få egnede rum til stikprøven, mangler:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Funktioner</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Øverst</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>I alt</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>I alt [%1%2]</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Samlet tid brugt: %1</translation>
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
        <translation>Trim ikke brugt?</translation>
    </message>
    <message>
        <source>Trim rounds</source>
        <translation>Trimrunder</translation>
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
        <translation>Sand</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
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
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ikke-tildelt arbejde!</translation>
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
        <translation>Enhed</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhedsbaseret</translation>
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
        <translation>Ukendt ref., kunne ikke tilføjes</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås alle omkostninger op</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Fravælg alle</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Uberørt</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ubrugt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Opdater</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Opdater statusser</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Opdateret fra fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Opdateringer</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Opdatering af data er nødvendig</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Opdater database</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Opgrader</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Opgrader den markerede database - med en sikkerhedskopi af de oprindelige data i en undermappe.</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Brug lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Brug lokalt defineret frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Brug nummer (dørnr.) som primær identifikation (udskrift).</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Brug de alternative niveaunavne</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Brug de kundespecifikke ISO-kodenavne</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Brug de kundespecifikke kontaktnavne</translation>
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
        <translation>Brugt tid</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Brugt trimrunde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Brugte trimrunder</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Brugerdefineret 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Brugerdefineret 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Brugerdefineret 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Brugerdefineret 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Brugerdefineret 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Brugerdefineret 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Brugerdefineret 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Brugerdefineret 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Brugerdefineret 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Brugerdefineret 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruger-ID</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Afbrudt af bruger</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Informationsfilen for brugerdatabasen findes ikke!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Styring af brugerdatabase</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Brugerindeks</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Brugerindekset findes allerede!</translation>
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
        <translation>Brugere (afdeling A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider og ret programkoder.</translation>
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
        <translation>Besøgsadresse</translation>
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
        <translation>Volumenbaseret</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volumenbaseret m/tid</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>VP</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>VP-model</translation>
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
        <translation>Væg</translation>
    </message>
    <message>
        <source>Wall</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wall space based</source>
        <translation>Vægarealbaseret</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Vægarealbaseret m/tid</translation>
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
        <translation>Advarsel!</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web adress</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ugentlig</translation>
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
        <translation>Visning af ugeplanlægning</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Uger/år</translation>
    </message>
    <message>
        <source>Which text will appear as header on drawing w/patterns</source>
        <translation>Hvilken tekst vises som overskrift på tegning m/mønstre</translation>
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
        <translation>Bredde</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation>Vin</translation>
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
        <translation>Vindue</translation>
    </message>
    <message>
        <source>Window Polish</source>
        <translation>Vinduespolering</translation>
    </message>
    <message>
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vinduespudsning</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Authentication</source>
        <translation>Windows-godkendelse</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antal vinduer</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Vinduesareal</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Vinduesomkreds</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbejde på vinduer</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbejdsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbejdshastighed</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbejdstype</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.gns.</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbejds</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbejdstid</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbejdsareal, m²</translation>
    </message>
    <message>
        <source>Workplan</source>
        <translation>Arbejdsplan</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan connections</source>
        <translation>Tilknytninger til arbejdsplaner</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbejdsplaner genberegnet.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbejdshastighed</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbejdshastighed </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbejdshastighed og pers. %-tillæg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbejdsstatus</translation>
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
        <translation>Yd²/time</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>År</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Årlig</translation>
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
        <translation>Du har ikke adgang til at skifte database.
&#13;Kontakt din lokale databaseadministrator.
&#13;
&#13;Programmet lukkes!</translation>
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
        <translation>Du har valgt at validere og rette programkoder.&#13;
Det betyder, at alle rum med en "forkert" (for høj) programkode&#13;
ændres til en gyldig og IKKE kan sættes tilbage til den oprindelige.&#13;
&#13;
Vil du stadig fortsætte?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valgt for mange egenskaber.</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du skal genstarte programmet, før opdateringen får virkning.</translation>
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
        <translation>[Aktiv plantype]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Enhver værdi]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Ændret]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Slettet]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Tegning ændret]</translation>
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
        <translation>[Ikke tilgængelig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Ikke brugt]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objektets egne data]</translation>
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
        <translation>[Læs]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Gennemgået]</translation>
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
        <translation>[Standardmetode]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Ukendt]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Ubrugt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Ubrugt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Ubrugt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Ubrugt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Ubrugt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Ubrugt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Ubrugt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Ubrugt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Brug kundespecifikke overskrifter</translation>
    </message>
    <message>
        <source>_CalName_AUT</source>
        <translation>Østrig</translation>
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
        <translation>Færøerne</translation>
    </message>
    <message>
        <source>_CalName_FIN</source>
        <translation>Finland</translation>
    </message>
    <message>
        <source>_CalName_FRA</source>
        <translation>Frankrig</translation>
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
        <translation>Italien</translation>
    </message>
    <message>
        <source>_CalName_NLD</source>
        <translation>Holland</translation>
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
        <translation>Skotland</translation>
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
        <translation>S</translation>
    </message>
    <message>
        <source>_DayPartlyShort_Average</source>
        <translation>Gns.</translation>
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
        <translation>Let</translation>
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
        <translation>Mellemrengøring (periodisk 1)</translation>
    </message>
    <message>
        <source>_FreqSymbole_Periodic2Cleaning</source>
        <translation>Eftersynsrengøring (periodisk 2)</translation>
    </message>
    <message>
        <source>_FreqSymbole_SpringCleaning</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Ugentlig</translation>
    </message>
    <message>
        <source>_FreqSymbole_Yearly</source>
        <translation>Årlig</translation>
    </message>
    <message>
        <source>_LongID_14thday</source>
        <translation>14 dage</translation>
    </message>
    <message>
        <source>_LongID_Daily</source>
        <translation>Dag</translation>
    </message>
    <message>
        <source>_LongID_Light</source>
        <translation>Let</translation>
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
        <translation>Mellem</translation>
    </message>
    <message>
        <source>_LongID_Periodic2</source>
        <translation>Eftersyn</translation>
    </message>
    <message>
        <source>_LongID_Spring</source>
        <translation>Hovedrengøring</translation>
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
        <translation>Uge</translation>
    </message>
    <message>
        <source>_LongID_Yearly</source>
        <translation>År</translation>
    </message>
    <message>
        <source>_ObjShort_Cei</source>
        <translation>Loft</translation>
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
        <translation>Ude</translation>
    </message>
    <message>
        <source>_ObjShort_Sup</source>
        <translation>Tillæg</translation>
    </message>
    <message>
        <source>_ObjShort_Wal</source>
        <translation>Væg</translation>
    </message>
    <message>
        <source>_ObjShort_Win</source>
        <translation>Vind.</translation>
    </message>
    <message>
        <source>_PgmSymbole_2TimesAYear</source>
        <translation>Halvårlig (2 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_3TimesAYear</source>
        <translation>Hver fjerde måned (3 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_4TimesAYear</source>
        <translation>Kvartalsvis (4 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_6TimesAYear</source>
        <translation>Hver anden måned (6 gange om året)</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndDay</source>
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_PgmSymbole_Every2ndPeriod</source>
        <translation>Anden periode</translation>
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
        <translation>Alt let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvNoFlo</source>
        <translation>Inventar let</translation>
    </message>
    <message>
        <source>_PlanSymbol_LtInvThFlo</source>
        <translation>Blandet: inventar let, gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvLtFlo</source>
        <translation>Gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_NoInvThFlo</source>
        <translation>Gulv grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvLtFlo</source>
        <translation>Ujævnt: inventar grundigt, gulv let</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvNoFlo</source>
        <translation>Inventar grundigt</translation>
    </message>
    <message>
        <source>_PlanSymbol_ThInvThFlo</source>
        <translation>Alt grundigt</translation>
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
        <translation>Eft</translation>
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
        <translation>Ug</translation>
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
        <translation>Hver anden dag</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biennially</source>
        <translation>Hvert andet år</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Bimonthly</source>
        <translation>Hver anden måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Biweekly</source>
        <translation>Hver anden uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-monthly</source>
        <translation>Hver fjerde måned</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Quad-weekly</source>
        <translation>Hver fjerde uge</translation>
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
        <translation>To gange dagligt</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-monthly</source>
        <translation>To gange om måneden</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-weekly</source>
        <translation>To gange om ugen</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Semi-yearly</source>
        <translation>To gange om året</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triannually</source>
        <translation>Tre gange om året</translation>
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
        <translation>Hver sjette uge</translation>
    </message>
    <message>
        <source>_SpecialFreqPhrase_Triweekly</source>
        <translation>Hver tredje uge</translation>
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
        <translation>Rengør</translation>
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
        <translation>Andet 1</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type2</source>
        <translation>Andet 2</translation>
    </message>
    <message>
        <source>_WTShort_Other work, type3</source>
        <translation>Andet 3</translation>
    </message>
    <message>
        <source>_WTShort_Outdoor work</source>
        <translation>Ude</translation>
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
        <translation>Vindue</translation>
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
        <translation>Areal, produktion gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 2</source>
        <translation>Areal, produktion gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production Avg., period 3</source>
        <translation>Areal, produktion gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 1</source>
        <translation>Areal, produktion, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 2</source>
        <translation>Areal, produktion, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Average, Period 3</source>
        <translation>Areal, produktion, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, Period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 1</source>
        <translation>Areal, produktion, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 2</source>
        <translation>Areal, produktion, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Production, period 3</source>
        <translation>Areal, produktion, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 1</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 2</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Average, Period 3</source>
        <translation>Areal, arbejdsareal, gennemsnit, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 1</source>
        <translation>Areal, arbejdsareal, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 2</source>
        <translation>Areal, arbejdsareal, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Workarea, Period 3</source>
        <translation>Areal, arbejdsareal, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 1</source>
        <translation>Areal, arbejde gns., periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 2</source>
        <translation>Areal, arbejde gns., periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working Avg., period 3</source>
        <translation>Areal, arbejde gns., periode 3</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 1</source>
        <translation>Areal, arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 2</source>
        <translation>Areal, arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Area, Working, period 3</source>
        <translation>Areal, arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Area, brutto</source>
        <translation>Areal, brutto</translation>
    </message>
    <message>
        <source>_list_Area, diff.</source>
        <translation>Areal, forskel</translation>
    </message>
    <message>
        <source>_list_Area, netto</source>
        <translation>Areal, netto</translation>
    </message>
    <message>
        <source>_list_Area, total netto</source>
        <translation>Areal, netto i alt</translation>
    </message>
    <message>
        <source>_list_Assistant</source>
        <translation>Assistent</translation>
    </message>
    <message>
        <source>_list_BasisSet</source>
        <translation>Basissæt</translation>
    </message>
    <message>
        <source>_list_Basismodel</source>
        <translation>Basismodel</translation>
    </message>
    <message>
        <source>_list_Building Floor ID</source>
        <translation>Bygningsetage-ID</translation>
    </message>
    <message>
        <source>_list_Building Floor ID and Name</source>
        <translation>Bygningsetage-ID og navn</translation>
    </message>
    <message>
        <source>_list_Building Floor ID or Number</source>
        <translation>Bygningsetage-ID eller nummer</translation>
    </message>
    <message>
        <source>_list_Building Floor Name</source>
        <translation>Bygningsetagenavn</translation>
    </message>
    <message>
        <source>_list_Building Floor Number</source>
        <translation>Bygningsetagenummer</translation>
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
        <translation>Beregn. omkostninger, kunderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Department Related</source>
        <translation>Beregn. omkostninger, afdelingsrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use Object And Method Related</source>
        <translation>Beregn. omkostninger, objekt- og metoderelateret</translation>
    </message>
    <message>
        <source>_list_Calc Costs, Use WorkPlan Related</source>
        <translation>Beregn. omkostninger, arbejdsplanrelateret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Area Based</source>
        <translation>Beregn. tid, arealbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 1</source>
        <translation>Beregn. tid, daglig frekvens i periode 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 2</source>
        <translation>Beregn. tid, daglig frekvens i periode 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Calc Daily freq on period 3</source>
        <translation>Beregn. tid, daglig frekvens i periode 3</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 1 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 1</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Periodic 2 Calculation</source>
        <translation>Beregn. tid, inkl. periodisk 2</translation>
    </message>
    <message>
        <source>_list_Calc Time, Include Spring Cleaning Calculation</source>
        <translation>Beregn. tid, inkl. hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Calc Time, Object Based</source>
        <translation>Beregn. tid, objektbaseret</translation>
    </message>
    <message>
        <source>_list_Calc Time, Simple Based</source>
        <translation>Beregn. tid, simpel</translation>
    </message>
    <message>
        <source>_list_Calc Time, Trim Based</source>
        <translation>Beregn. tid, trimbaseret</translation>
    </message>
    <message>
        <source>_list_ChapterIdentification</source>
        <translation>Kapitelidentifikation</translation>
    </message>
    <message>
        <source>_list_Circumference</source>
        <translation>Omkreds</translation>
    </message>
    <message>
        <source>_list_Comment</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, basis</source>
        <translation>Omkostning, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, total</source>
        <translation>Omkostning, periode 1, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 1, trim</source>
        <translation>Omkostning, periode 1, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, basis</source>
        <translation>Omkostning, periode 2, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, total</source>
        <translation>Omkostning, periode 2, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 2, trim</source>
        <translation>Omkostning, periode 2, trim</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, basis</source>
        <translation>Omkostning, periode 3, basis</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, total</source>
        <translation>Omkostning, periode 3, total</translation>
    </message>
    <message>
        <source>_list_Cost, period 3, trim</source>
        <translation>Omkostning, periode 3, trim</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 1</source>
        <translation>Omkostning, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Cost, periodic 2</source>
        <translation>Omkostning, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Cost, spring cleaning</source>
        <translation>Omkostning, hovedrengøring</translation>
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
        <translation>Tegningsstatus</translation>
    </message>
    <message>
        <source>_list_ExternalDrawingState</source>
        <translation>Eksterne tegninger</translation>
    </message>
    <message>
        <source>_list_Factor, ceiling</source>
        <translation>Faktor, loft</translation>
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
        <translation>Faktor, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Factor, supplementary time</source>
        <translation>Faktor, tillægstid</translation>
    </message>
    <message>
        <source>_list_Factor, wall</source>
        <translation>Faktor, væg</translation>
    </message>
    <message>
        <source>_list_Factor, window</source>
        <translation>Faktor, vindue</translation>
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
        <translation>Gulvmetode, hovedrengøring, metode 1</translation>
    </message>
    <message>
        <source>_list_Floor method, spring cleaning, method 2</source>
        <translation>Gulvmetode, hovedrengøring, metode 2</translation>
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
        <translation>Frekvensprofil, loft</translation>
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
        <translation>Frekvensprofil, udendørsarbejde</translation>
    </message>
    <message>
        <source>_list_Frequency profile, supplementary time</source>
        <translation>Frekvensprofil, tillægstid</translation>
    </message>
    <message>
        <source>_list_Frequency profile, wall</source>
        <translation>Frekvensprofil, væg</translation>
    </message>
    <message>
        <source>_list_Frequency profile, window</source>
        <translation>Frekvensprofil, vindue</translation>
    </message>
    <message>
        <source>_list_Furnish level</source>
        <translation>Møbleringsniveau</translation>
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
        <translation>Højde</translation>
    </message>
    <message>
        <source>_list_Hygienic Level</source>
        <translation>Hygiejneniveau</translation>
    </message>
    <message>
        <source>_list_Hygienic Roomtype</source>
        <translation>Hygiejnisk rumtype</translation>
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
        <translation>ISO-kode, enhver</translation>
    </message>
    <message>
        <source>_list_Identification</source>
        <translation>Identifikation</translation>
    </message>
    <message>
        <source>_list_ImageCount</source>
        <translation>Antal billeder</translation>
    </message>
    <message>
        <source>_list_ImageReferences</source>
        <translation>Billedreferencer</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptanceCount</source>
        <translation>Godkendte inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionAcceptancePercentage</source>
        <translation>Acceptprocent</translation>
    </message>
    <message>
        <source>_list_InspectionCount</source>
        <translation>Antal inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionNotFinishedCount</source>
        <translation>Ufærdige inspektioner</translation>
    </message>
    <message>
        <source>_list_InspectionRejectionCount</source>
        <translation>Afviste inspektioner</translation>
    </message>
    <message>
        <source>_list_Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>_list_Level type</source>
        <translation>Niveautype</translation>
    </message>
    <message>
        <source>_list_LevelGraphicsState</source>
        <translation>Niveaugrafik</translation>
    </message>
    <message>
        <source>_list_LevelImagesState</source>
        <translation>Niveaubilleder</translation>
    </message>
    <message>
        <source>_list_Lock/Unlock</source>
        <translation>Lås/lås op</translation>
    </message>
    <message>
        <source>_list_LockState</source>
        <translation>Låsestatus</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile</source>
        <translation>NIR-hygiejneprofil</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Primary</source>
        <translation>NIR-hygiejneprofil, primær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Secondary</source>
        <translation>NIR-hygiejneprofil, sekundær</translation>
    </message>
    <message>
        <source>_list_NIR Hygiene Profile, Tertiary</source>
        <translation>NIR-hygiejneprofil, tertiær</translation>
    </message>
    <message>
        <source>_list_Name</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>_list_Name, short</source>
        <translation>Kort navn</translation>
    </message>
    <message>
        <source>_list_Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>_list_Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>_list_ObjectsOnLevel</source>
        <translation>Objekter på niveau</translation>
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
        <translation>Rumgruppe</translation>
    </message>
    <message>
        <source>_list_Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>_list_Supervisor</source>
        <translation>Arbejdsleder</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 1</source>
        <translation>Arbejdsledere, periode 1</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 2</source>
        <translation>Arbejdsledere, periode 2</translation>
    </message>
    <message>
        <source>_list_Supervisors, Period 3</source>
        <translation>Arbejdsledere, periode 3</translation>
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
        <translation>Primært team, hovedrengøring</translation>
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
        <translation>Tid, periode 1, basis</translation>
    </message>
    <message>
        <source>_list_Time, period 1, total</source>
        <translation>Tid, periode 1, total</translation>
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
        <translation>Tid, periode 2, total</translation>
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
        <translation>Tid, periode 3, total</translation>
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
        <translation>Tid, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 1</source>
        <translation>Ikke tildelt arbejde, periode 1</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 2</source>
        <translation>Ikke tildelt arbejde, periode 2</translation>
    </message>
    <message>
        <source>_list_Unassigned work, Period 3</source>
        <translation>Ikke tildelt arbejde, periode 3</translation>
    </message>
    <message>
        <source>_list_Unique ID</source>
        <translation>Unikt ID</translation>
    </message>
    <message>
        <source>_list_Volume</source>
        <translation>Rumfang</translation>
    </message>
    <message>
        <source>_list_WPBasismodel</source>
        <translation>VP basismodel</translation>
    </message>
    <message>
        <source>_list_WP_Amount</source>
        <translation>VP antal</translation>
    </message>
    <message>
        <source>_list_WP_Area</source>
        <translation>VP areal</translation>
    </message>
    <message>
        <source>_list_WP_Circumference</source>
        <translation>VP omkreds</translation>
    </message>
    <message>
        <source>_list_WP_LargePanes</source>
        <translation>VP store ruder</translation>
    </message>
    <message>
        <source>_list_WP_Length</source>
        <translation>VP længde</translation>
    </message>
    <message>
        <source>_list_WP_NormalPanes</source>
        <translation>VP normale ruder</translation>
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
        <translation>VP små ruder</translation>
    </message>
    <message>
        <source>_list_WP_Width</source>
        <translation>VP bredde</translation>
    </message>
    <message>
        <source>_list_WallPercentage</source>
        <translation>Vægprocent</translation>
    </message>
    <message>
        <source>_list_WallSpace</source>
        <translation>Vægflade</translation>
    </message>
    <message>
        <source>_list_WindowPercentage</source>
        <translation>Vinduesprocent</translation>
    </message>
    <message>
        <source>_list_WorkState</source>
        <translation>Arbejdsstatus</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1</source>
        <translation>Primær arbejdsplan, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 1</source>
        <translation>Primær arbejdsplan, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 2</source>
        <translation>Primær arbejdsplan, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 3</source>
        <translation>Primær arbejdsplan, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 4</source>
        <translation>Primær arbejdsplan, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 5</source>
        <translation>Primær arbejdsplan, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 6</source>
        <translation>Primær arbejdsplan, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 7</source>
        <translation>Primær arbejdsplan, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 1, Trim 8</source>
        <translation>Primær arbejdsplan, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2</source>
        <translation>Primær arbejdsplan, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 1</source>
        <translation>Primær arbejdsplan, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 2</source>
        <translation>Primær arbejdsplan, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 3</source>
        <translation>Primær arbejdsplan, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 4</source>
        <translation>Primær arbejdsplan, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 5</source>
        <translation>Primær arbejdsplan, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 6</source>
        <translation>Primær arbejdsplan, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 7</source>
        <translation>Primær arbejdsplan, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 2, Trim 8</source>
        <translation>Primær arbejdsplan, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3</source>
        <translation>Primær arbejdsplan, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 1</source>
        <translation>Primær arbejdsplan, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 2</source>
        <translation>Primær arbejdsplan, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 3</source>
        <translation>Primær arbejdsplan, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 4</source>
        <translation>Primær arbejdsplan, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 5</source>
        <translation>Primær arbejdsplan, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 6</source>
        <translation>Primær arbejdsplan, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 7</source>
        <translation>Primær arbejdsplan, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Period 3, Trim 8</source>
        <translation>Primær arbejdsplan, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 1</source>
        <translation>Primær arbejdsplan, periodisk 1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Periodic 2</source>
        <translation>Primær arbejdsplan, periodisk 2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary, Spring Cleaning</source>
        <translation>Primær arbejdsplan, hovedrengøring</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT0</source>
        <translation>Primær arbejdsplan, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT1</source>
        <translation>Primær arbejdsplan, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT2</source>
        <translation>Primær arbejdsplan, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT3</source>
        <translation>Primær arbejdsplan, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.1/PT4</source>
        <translation>Primær arbejdsplan, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT0</source>
        <translation>Primær arbejdsplan, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT1</source>
        <translation>Primær arbejdsplan, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT2</source>
        <translation>Primær arbejdsplan, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT3</source>
        <translation>Primær arbejdsplan, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.2/PT4</source>
        <translation>Primær arbejdsplan, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT0</source>
        <translation>Primær arbejdsplan, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT1</source>
        <translation>Primær arbejdsplan, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT2</source>
        <translation>Primær arbejdsplan, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT3</source>
        <translation>Primær arbejdsplan, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplan Primary,Per.3/PT4</source>
        <translation>Primær arbejdsplan, per. 3/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1</source>
        <translation>Arbejdsplaner, periode 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 1</source>
        <translation>Arbejdsplaner, periode 1, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 2</source>
        <translation>Arbejdsplaner, periode 1, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 3</source>
        <translation>Arbejdsplaner, periode 1, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 4</source>
        <translation>Arbejdsplaner, periode 1, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 5</source>
        <translation>Arbejdsplaner, periode 1, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 6</source>
        <translation>Arbejdsplaner, periode 1, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 7</source>
        <translation>Arbejdsplaner, periode 1, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 1, Trim 8</source>
        <translation>Arbejdsplaner, periode 1, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2</source>
        <translation>Arbejdsplaner, periode 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 1</source>
        <translation>Arbejdsplaner, periode 2, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 2</source>
        <translation>Arbejdsplaner, periode 2, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 3</source>
        <translation>Arbejdsplaner, periode 2, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 4</source>
        <translation>Arbejdsplaner, periode 2, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 5</source>
        <translation>Arbejdsplaner, periode 2, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 6</source>
        <translation>Arbejdsplaner, periode 2, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 7</source>
        <translation>Arbejdsplaner, periode 2, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 2, Trim 8</source>
        <translation>Arbejdsplaner, periode 2, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3</source>
        <translation>Arbejdsplaner, periode 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 1</source>
        <translation>Arbejdsplaner, periode 3, trim 1</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 2</source>
        <translation>Arbejdsplaner, periode 3, trim 2</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 3</source>
        <translation>Arbejdsplaner, periode 3, trim 3</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 4</source>
        <translation>Arbejdsplaner, periode 3, trim 4</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 5</source>
        <translation>Arbejdsplaner, periode 3, trim 5</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 6</source>
        <translation>Arbejdsplaner, periode 3, trim 6</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 7</source>
        <translation>Arbejdsplaner, periode 3, trim 7</translation>
    </message>
    <message>
        <source>_list_Workplans, Period 3, Trim 8</source>
        <translation>Arbejdsplaner, periode 3, trim 8</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT0</source>
        <translation>Arbejdsplaner, per. 1/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT1</source>
        <translation>Arbejdsplaner, per. 1/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT2</source>
        <translation>Arbejdsplaner, per. 1/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT3</source>
        <translation>Arbejdsplaner, per. 1/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.1/PT4</source>
        <translation>Arbejdsplaner, per. 1/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT0</source>
        <translation>Arbejdsplaner, per. 2/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT1</source>
        <translation>Arbejdsplaner, per. 2/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT2</source>
        <translation>Arbejdsplaner, per. 2/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT3</source>
        <translation>Arbejdsplaner, per. 2/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.2/PT4</source>
        <translation>Arbejdsplaner, per. 2/PT4</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT0</source>
        <translation>Arbejdsplaner, per. 3/PT0</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT1</source>
        <translation>Arbejdsplaner, per. 3/PT1</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT2</source>
        <translation>Arbejdsplaner, per. 3/PT2</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT3</source>
        <translation>Arbejdsplaner, per. 3/PT3</translation>
    </message>
    <message>
        <source>_list_Workplans,Per.3/PT4</source>
        <translation>Arbejdsplaner, per. 3/PT4</translation>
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
        <translation>beregnes under ...</translation>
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
        <translation>m²/time</translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>beregnes ikke</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>heraf</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>pr. år</translation>
    </message>
    <message>
        <source>prioritized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>text</source>
        <translation>tekst</translation>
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
