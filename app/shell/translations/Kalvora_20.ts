<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
    <message>
        <source>	Amount: %1	Shifts: %2	Shifts+: %3</source>
        <translation>	Antall: %1	Skift: %2	Skift+: %3</translation>
    </message>
    <message>
        <source>  Deleting:   %1</source>
        <translation>  Sletter:   %1</translation>
    </message>
    <message>
        <source>  Recalculating:   %1</source>
        <translation>  Beregner på nytt:   %1</translation>
    </message>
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
        <source> ver.</source>
        <translation> ver.</translation>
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
        <source>"%1" [Included]</source>
        <translation>"%1" [inkludert]</translation>
    </message>
    <message>
        <source>"%1" [Not Incl.]</source>
        <translation>"%1" [ikke inkl.]</translation>
    </message>
    <message>
        <source>"%1" is no plan type of this customer: enter a plan type from 0 to 4 that the customer uses.</source>
        <translation>"%1" er ingen plantype for denne kunden: angi en plantype fra 0 til 4 som kunden bruker.</translation>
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
&#13;Trykk Ja for å fortsette oppdateringen av rapporter, eller Ja til alle for å ignorere alle feil</translation>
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
        <translation>%1   (%2/sek.)      Beregnet total tid:  %3</translation>
    </message>
    <message>
        <source>%1  -  Departments</source>
        <translation>%1  -  avdelinger</translation>
    </message>
    <message>
        <source>%1  -  Work Plans</source>
        <translation>%1  -  arbeidsplaner</translation>
    </message>
    <message>
        <source>%1 (Amount: %2 Time: %3)</source>
        <translation>%1 (Antall: %2 Tid: %3)</translation>
    </message>
    <message>
        <source>%1 Lazy user(s) were found and executed.</source>
        <translation>%1 inaktive bruker(e) ble funnet og behandlet.</translation>
    </message>
    <message>
        <source>%1 department(s) corrected</source>
        <translation>%1 avdeling(er) rettet</translation>
    </message>
    <message>
        <source>%1 m² per hour</source>
        <translation>%1 m² per time</translation>
    </message>
    <message>
        <source>%1 m²/hour</source>
        <translation>%1 m²/time</translation>
    </message>
    <message>
        <source>%1/hour</source>
        <translation>%1/time</translation>
    </message>
    <message>
        <source>%1/norm.</source>
        <translation>%1/norm.</translation>
    </message>
    <message>
        <source>%1:  (unchanged)</source>
        <translation>%1:  (uendret)</translation>
    </message>
    <message>
        <source>%1: '%2' is not a valid number</source>
        <translation>%1: '%2' er ikke et gyldig tall</translation>
    </message>
    <message>
        <source>%1: '%2' is not known</source>
        <translation>%1: '%2' er ukjent</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>Legg &amp;til</translation>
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
        <translation>&amp;Kopier</translation>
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
        <translation>&amp;Lim inn</translation>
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
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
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
        <translation>( Rengjøringstid /</translation>
    </message>
    <message>
        <source>( Inspection /</source>
        <translation>( Inspeksjon /</translation>
    </message>
    <message>
        <source>( Machine /</source>
        <translation>( Maskin /</translation>
    </message>
    <message>
        <source>( Other work, t.1 /</source>
        <translation>( Annet arbeid, t.1 /</translation>
    </message>
    <message>
        <source>( Other work, t.2 /</source>
        <translation>( Annet arbeid, t.2 /</translation>
    </message>
    <message>
        <source>( Other work, t.3 /</source>
        <translation>( Annet arbeid, t.3 /</translation>
    </message>
    <message>
        <source>( Outdoor work /</source>
        <translation>( Utendørsarbeid /</translation>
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
        <translation>( Vindusvask /</translation>
    </message>
    <message>
        <source>(%1) Selected elements</source>
        <translation>(%1) valgte elementer</translation>
    </message>
    <message>
        <source>(0) Selected elements</source>
        <translation>(0) valgte elementer</translation>
    </message>
    <message>
        <source>(Check ID)</source>
        <translation>(Check ID)</translation>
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
        <source>(No Time)</source>
        <translation>(Ingen tid)</translation>
    </message>
    <message>
        <source>(Originally based on time)</source>
        <translation>(Opprinnelig basert på tid)</translation>
    </message>
    <message>
        <source>(Some)</source>
        <translation>(Noen)</translation>
    </message>
    <message>
        <source>(Write down, search, check &amp; correct)</source>
        <translation>(Noter, søk, kontroller &amp; rett)</translation>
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
        <source>&lt; Browse for more ...&gt;</source>
        <translation>&lt; Bla gjennom for flere ...&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; ? &gt;&gt;</source>
        <translation>&lt;&lt; ? &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation>&lt;&lt; Standardbruker &gt;&gt;</translation>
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
        <translation>&lt;&lt; Objektet finnes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;Browse for more ...&gt;</source>
        <translation>&lt;Bla gjennom for flere ...&gt;</translation>
    </message>
    <message>
        <source>= Working Area  /  Working Time</source>
        <translation>= Arbeidsareal  /  arbeidstid</translation>
    </message>
    <message>
        <source>A database with the same name already exists, try another name.</source>
        <translation>Det finnes allerede en database med samme navn, prøv et annet navn.</translation>
    </message>
    <message>
        <source>A specific %1 is selected as a filter on the show griddata.&#13;
Do you want the drawing temporarily named after the selected %2?</source>
        <translation>En bestemt %1 er valgt som filter på de viste rutenettdataene.&#13;
Vil du midlertidig gi tegningen navn etter den valgte %2?</translation>
    </message>
    <message>
        <source>ALL</source>
        <translation>ALLE</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>About Kalvora</source>
        <translation>Om Kalvora</translation>
    </message>
    <message>
        <source>Acc. Levels</source>
        <translation>Tilg.nivåer</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Godkjent</translation>
    </message>
    <message>
        <source>Accepted Without Inspection</source>
        <translation>Godkjent uten inspeksjon</translation>
    </message>
    <message>
        <source>Access Level</source>
        <translation>Tilgangsnivå</translation>
    </message>
    <message>
        <source>Access Level Definitions</source>
        <translation>Definisjon av tilgangsnivåer</translation>
    </message>
    <message>
        <source>Access info:</source>
        <translation>Tilgangsinfo:</translation>
    </message>
    <message>
        <source>Access to online update:	Level 9</source>
        <translation>Tilgang til nettoppdatering:	Nivå 9</translation>
    </message>
    <message>
        <source>Accomplished</source>
        <translation>Utført</translation>
    </message>
    <message>
        <source>Accomplished - No colliding id's were found.</source>
        <translation>Utført - ingen kolliderende ID-er ble funnet.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the quality profile
is to low for the current selected hygenic roomtypes hygenic level.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 er kvalitetsprofilen
for lav for hygienenivået til den valgte hygieniske romtypen.</translation>
    </message>
    <message>
        <source>According to the DSF 2451 standard description, the selected hygenic roomtype
are better merged with another quality profile.</source>
        <translation>Ifølge beskrivelsen i standarden DSF 2451 passer den valgte hygieniske romtypen
bedre sammen med en annen kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Action......</source>
        <translation>Handling......</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Active %1</source>
        <translation>Aktiv %1</translation>
    </message>
    <message>
        <source>Active end date</source>
        <translation>Aktiv sluttdato</translation>
    </message>
    <message>
        <source>Active level</source>
        <translation>Aktivt nivå</translation>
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
        <source>Actual period</source>
        <translation>Aktuell periode</translation>
    </message>
    <message>
        <source>Actual period alternative program id</source>
        <translation>Aktuell periode, alternativt program, id</translation>
    </message>
    <message>
        <source>Actual period alternative program name</source>
        <translation>Aktuell periode, alternativt program, navn</translation>
    </message>
    <message>
        <source>Actual period average daily cost basis</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Actual period average daily cost total</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily cost trim</source>
        <translation>Aktuell periode, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Actual period average daily time basis</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Actual period average daily time total</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Actual period average daily time trim</source>
        <translation>Aktuell periode, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 Name</source>
        <translation>Aktuell periode, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period normal methode 1 id</source>
        <translation>Aktuell periode, normal metode 1, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 id</source>
        <translation>Aktuell periode, normal metode 2, id</translation>
    </message>
    <message>
        <source>Actual period normal methode 2 name</source>
        <translation>Aktuell periode, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period program Code</source>
        <translation>Aktuell periode, programkode</translation>
    </message>
    <message>
        <source>Actual period program id</source>
        <translation>Aktuell periode, program, id</translation>
    </message>
    <message>
        <source>Actual period program name</source>
        <translation>Aktuell periode, program, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 id</source>
        <translation>Aktuell periode, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 1 name</source>
        <translation>Aktuell periode, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 id</source>
        <translation>Aktuell periode, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Actual period thorough method 2 name</source>
        <translation>Aktuell periode, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 Name</source>
        <translation>Aktuell periode, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Actual period trim method 1 id</source>
        <translation>Aktuell periode, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 id</source>
        <translation>Aktuell periode, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Actual period trim method 2 name</source>
        <translation>Aktuell periode, trimmetode 2, navn</translation>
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
        <source>Add changes to the database.</source>
        <translation>Legg til endringene i databasen.</translation>
    </message>
    <message>
        <source>Add method</source>
        <translation>Legg til metode</translation>
    </message>
    <message>
        <source>Add methods to multiple selected objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object</source>
        <translation>Legg til objekt</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation>Legger til rom</translation>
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
        <source>Adress</source>
        <translation>Adresse</translation>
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
        <source>All </source>
        <translation>Alle </translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Alle (*.*)</translation>
    </message>
    <message>
        <source>All (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;Bitmaps (*.bmp);;Icons (*.ico);;Enhanced Metafiles (*.emf);;Metafiles (*.wmf)</source>
        <translation>Alle (*.jpg *.jpeg *.bmp *.ico *.emf *.wmf);;JPEG-bildefil (*.jpg);;JPEG-bildefil (*.jpeg);;Punktgrafikk (*.bmp);;Ikoner (*.ico);;Utvidede metafiler (*.emf);;Metafiler (*.wmf)</translation>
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
        <translation>Alt tildelt arbeidsplaner.</translation>
    </message>
    <message>
        <source>All available work</source>
        <translation>Alt tilgjengelig arbeid</translation>
    </message>
    <message>
        <source>All avg.</source>
        <translation>Alle snitt</translation>
    </message>
    <message>
        <source>All data will be lost, are you sure you want to delete?</source>
        <translation>Alle data går tapt, er du sikker på at du vil slette?</translation>
    </message>
    <message>
        <source>All files (*.*)</source>
        <translation>Alle filer (*.*)</translation>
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
        <translation>Alle arbeidstyper</translation>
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
        <source>Alt. or pgm.</source>
        <translation>Alt. eller pgm.</translation>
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
        <source>Alternativ Id</source>
        <translation>Alternativ id</translation>
    </message>
    <message>
        <source>Alternativ name</source>
        <translation>Alternativt navn</translation>
    </message>
    <message>
        <source>Alternative level names</source>
        <translation>Alternative nivånavn</translation>
    </message>
    <message>
        <source>Always round down</source>
        <translation>Rund alltid ned</translation>
    </message>
    <message>
        <source>Always round down (min.1)</source>
        <translation>Rund alltid ned (min. 1)</translation>
    </message>
    <message>
        <source>Always round up</source>
        <translation>Rund alltid opp</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Amount used</source>
        <translation>Antall i bruk</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;%1
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved tilkobling til datakilden med meldingen:
&#13;%1
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>An error occurred while connecting to the data source with the message:
&#13;There is no data interface for this connection type.
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved tilkobling til datakilden med meldingen:
&#13;Det finnes ikke noe datagrensesnitt for denne tilkoblingstypen.
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>An error occurred while trying to open database:
&#13;
&#13;%1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Det oppstod en feil ved forsøk på å åpne databasen:
&#13;
&#13;%1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>And one more time. All data will be lost, are you sure you want to delete?</source>
        <translation>Tid for siste bekreftelse. Alle data går tapt, er du sikker på at du vil slette?</translation>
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
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Are you sure that "Kalvoras" Main Form settings?</source>
        <translation>Er du sikker på at innstillingene for "Kalvora"s hovedvindu skal tilbakestilles?</translation>
    </message>
    <message>
        <source>Are you sure that ALL form settings should be deleted from The Registration Database?</source>
        <translation>Er du sikker på at ALLE vindusinnstillinger skal slettes fra registeret?</translation>
    </message>
    <message>
        <source>Are you sure that you want to change workplans plantype&#13;
from plantype %1 to %2</source>
        <translation>Er du sikker på at du vil bytte arbeidsplanens plantype&#13;
fra plantype %1 til %2</translation>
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
        <translation>Er du sikker på at du vil slette dette takelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this floor element?</source>
        <translation>Er du sikker på at du vil slette dette gulvelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this group?</source>
        <translation>Er du sikker på at du vil slette denne gruppen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this inventory element?</source>
        <translation>Er du sikker på at du vil slette dette inventarelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this method?</source>
        <translation>Er du sikker på at du vil slette denne metoden?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på at du vil slette dette objektet&#13;
og de tilknyttede elementene?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this outdoor element?</source>
        <translation>Er du sikker på at du vil slette dette utendørselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this supplementary time element?</source>
        <translation>Er du sikker på at du vil slette dette tilleggstidselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this undefined element?</source>
        <translation>Er du sikker på at du vil slette dette udefinerte elementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this user?</source>
        <translation>Er du sikker på at du vil slette denne brukeren?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this wall element?</source>
        <translation>Er du sikker på at du vil slette dette veggelementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this window element?</source>
        <translation>Er du sikker på at du vil slette dette vinduselementet?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på at du vil flytte dette objektet&#13;
og de tilknyttede elementene?</translation>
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
        <translation>Er du sikker på at du vil endre arbeidstypetilknytningen for alle valgte objekter?</translation>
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
        <source>Area Planning</source>
        <translation>Arealplanlegging</translation>
    </message>
    <message>
        <source>Area Planning / Work Assignment</source>
        <translation>Arealplanlegging / tildeling av arbeid</translation>
    </message>
    <message>
        <source>Area and Time columns</source>
        <translation>Kolonner for areal og tid</translation>
    </message>
    <message>
        <source>Area based</source>
        <translation>Arealbasert</translation>
    </message>
    <message>
        <source>Area based calculation data, min/m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area based w/time</source>
        <translation>Arealbasert m/tid</translation>
    </message>
    <message>
        <source>Area brutto</source>
        <translation>Areal brutto</translation>
    </message>
    <message>
        <source>Area details</source>
        <translation>Arealdetaljer</translation>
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
        <translation>Arealvisning</translation>
    </message>
    <message>
        <source>Area+</source>
        <translation>Areal+</translation>
    </message>
    <message>
        <source>Area-based data representation.</source>
        <translation>Arealbasert datavisning.</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation>Areal/omkrets</translation>
    </message>
    <message>
        <source>Area/Prod.</source>
        <translation>Areal/prod.</translation>
    </message>
    <message>
        <source>Area/Prod./Avg.</source>
        <translation>Areal/prod./snitt</translation>
    </message>
    <message>
        <source>Area/Product.</source>
        <translation>Areal/produkt.</translation>
    </message>
    <message>
        <source>Area/Product.(Avg.Daily)</source>
        <translation>Areal/produkt.(snitt/dag)</translation>
    </message>
    <message>
        <source>Area/Work.</source>
        <translation>Areal/arb.</translation>
    </message>
    <message>
        <source>Area/Work./Avg.</source>
        <translation>Areal/arb./snitt</translation>
    </message>
    <message>
        <source>Area/Working</source>
        <translation>Areal/arbeids</translation>
    </message>
    <message>
        <source>Area/Working(Avg.Daily)</source>
        <translation>Areal/arbeids(snitt/dag)</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Areal:</translation>
    </message>
    <message>
        <source>Areabased factor</source>
        <translation>Arealbasert faktor</translation>
    </message>
    <message>
        <source>Ass. Basis</source>
        <translation>Tild. basis</translation>
    </message>
    <message>
        <source>Ass. Trim</source>
        <translation>Tild. trim</translation>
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
        <source>Assign Selected Workplan(s)</source>
        <translation>Tildel valgte arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Assign Symbol</source>
        <translation>Tildel symbol</translation>
    </message>
    <message>
        <source>Assign To Grouping A</source>
        <translation>Tildel til gruppering A</translation>
    </message>
    <message>
        <source>Assign To Grouping B</source>
        <translation>Tildel til gruppering B</translation>
    </message>
    <message>
        <source>Assign Work</source>
        <translation>Tildel arbeid</translation>
    </message>
    <message>
        <source>Assign multiple symbols...</source>
        <translation>Tildel flere symboler...</translation>
    </message>
    <message>
        <source>Assign selected 'room(s)' to active workplan.</source>
        <translation>Tildel valgte 'rom' til den aktive arbeidsplanen.</translation>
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
        <source>Assign to all object-/worktypes</source>
        <translation>Tildel til alle objekt-/arbeidstyper</translation>
    </message>
    <message>
        <source>Assign work</source>
        <translation>Tildel arbeid</translation>
    </message>
    <message>
        <source>Assigned / Planned Work</source>
        <translation>Tildelt / planlagt arbeid</translation>
    </message>
    <message>
        <source>Assigned building floors:</source>
        <translation>Tildelte bygningsetasjer:</translation>
    </message>
    <message>
        <source>Assigned buildings:</source>
        <translation>Tildelte bygninger:</translation>
    </message>
    <message>
        <source>Assigned cost groups</source>
        <translation>Tildelte kostnadsgrupper</translation>
    </message>
    <message>
        <source>Assigned rooms total area:</source>
        <translation>Tildelte roms samlede areal:</translation>
    </message>
    <message>
        <source>Assigned rooms total circumference:</source>
        <translation>Tildelte roms samlede omkrets:</translation>
    </message>
    <message>
        <source>Assigned rooms total height:</source>
        <translation>Tildelte roms samlede høyde:</translation>
    </message>
    <message>
        <source>Assigned rooms total volume:</source>
        <translation>Tildelte roms samlede volum:</translation>
    </message>
    <message>
        <source>Assigned rooms total wallspace:</source>
        <translation>Tildelte roms samlede veggareal:</translation>
    </message>
    <message>
        <source>Assigned totally:</source>
        <translation>Tildelt totalt:</translation>
    </message>
    <message>
        <source>Assigned with time:</source>
        <translation>Tildelt med tid:</translation>
    </message>
    <message>
        <source>Assigned work</source>
        <translation>Tildelt arbeid</translation>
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
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling av "kostnadsgruppe %1" til bestemte typer arbeid (objekt-/arbeidstype).
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Assigning "Cost Group %1" to specific types of work (object-/worktype).&#13;
Left-click to assign and right-click to remove assingment.</source>
        <translation>Tildeling av "kostnadsgruppe %1" til bestemte typer arbeid (objekt-/arbeidstype).&#13;
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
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
        <source>Assistants</source>
        <translation>Assistenter</translation>
    </message>
    <message>
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authentication:</source>
        <translation>Godkjenning:</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Auto create</source>
        <translation>Opprett automatisk</translation>
    </message>
    <message>
        <source>Auto inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto sum</source>
        <translation>Autosum</translation>
    </message>
    <message>
        <source>Autoincrement Index Found</source>
        <translation>Funnede autoincrement-indekser</translation>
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
        <source>Available</source>
        <translation>Finnes</translation>
    </message>
    <message>
        <source>Aver daily time</source>
        <translation>Gj.sn. daglig tid</translation>
    </message>
    <message>
        <source>Average Calc.</source>
        <translation>Snittberegning</translation>
    </message>
    <message>
        <source>Average daily cost</source>
        <translation>Gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gjennomsnittlige daglige kostnader</translation>
    </message>
    <message>
        <source>Average daily production area</source>
        <translation>Gjennomsnittlig daglig produksjonsareal</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily working area</source>
        <translation>Gjennomsnittlig daglig arbeidsareal</translation>
    </message>
    <message>
        <source>Average daily working area, m²</source>
        <translation>Gjennomsnittlig daglig arbeidsareal, m²</translation>
    </message>
    <message>
        <source>Avg.</source>
        <translation>Snitt</translation>
    </message>
    <message>
        <source>Avg. %1/hour</source>
        <translation>Snitt %1/time</translation>
    </message>
    <message>
        <source>Avg. %1/norm.</source>
        <translation>Snitt %1/norm.</translation>
    </message>
    <message>
        <source>Avg. Active %1</source>
        <translation>Snitt aktiv %1</translation>
    </message>
    <message>
        <source>Avg. Total %1</source>
        <translation>Snitt totalt %1</translation>
    </message>
    <message>
        <source>Avg. production</source>
        <translation>Gjsn. produksjon</translation>
    </message>
    <message>
        <source>Awaiting results</source>
        <translation>Venter på resultater</translation>
    </message>
    <message>
        <source>Back color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Bakgrunnsfarge</translation>
    </message>
    <message>
        <source>Basic round</source>
        <translation>Grunnrunde</translation>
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
        <source>Basis Models</source>
        <translation>Basismodeller</translation>
    </message>
    <message>
        <source>Basis Set conn.</source>
        <translation>Tilkn. basissett</translation>
    </message>
    <message>
        <source>Basis model</source>
        <translation>Basismodell</translation>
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
        <source>Basis/Shift work</source>
        <translation>Basis-/skiftarbeid</translation>
    </message>
    <message>
        <source>Basis/Trim</source>
        <translation>Basis/trim</translation>
    </message>
    <message>
        <source>Basis:</source>
        <translation>Basis:</translation>
    </message>
    <message>
        <source>Basismodel area-based data representation.</source>
        <translation>Basismodellens arealbaserte datavisning.</translation>
    </message>
    <message>
        <source>Basismodel object-based data representation.</source>
        <translation>Basismodellens objektbaserte datavisning.</translation>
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
        <translation>Baudhastighet</translation>
    </message>
    <message>
        <source>Because the customer have one or more locked levels, the endcalculation will run several times to get the result precise.</source>
        <translation>Fordi kunden har ett eller flere låste nivåer, kjøres sluttberegningen flere ganger for å få et presist resultat.</translation>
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
        <source>Bitmap image is not valid</source>
        <translation>Punktgrafikkbildet er ugyldig</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)</source>
        <translation>Punktgrafikk (*.bmp)</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Svart</translation>
    </message>
    <message>
        <source>Bldg.</source>
        <translation>Bygn.</translation>
    </message>
    <message>
        <source>Bldg.Sh.</source>
        <translation>Bygn.Sk.</translation>
    </message>
    <message>
        <source>Bldg.Sh.+</source>
        <translation>Bygn.Sk.+</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blå</translation>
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
        <source>Both window related parameters used in basismodel&#13;
and window polish related basismodel.&#13;
&#13;
Please be aware that setting this parameter can will influence both calculations.</source>
        <translation>Vindusparametrene brukes både i basismodellen&#13;
og i basismodellen for vinduspuss.&#13;
&#13;
Vær oppmerksom på at denne parameteren påvirker begge beregningene.</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bunn</translation>
    </message>
    <message>
        <source>Branch</source>
        <translation>Filial</translation>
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
        <source>Building Floors</source>
        <translation>Bygningsetasjer</translation>
    </message>
    <message>
        <source>Building Group</source>
        <translation>Bygningsgruppe</translation>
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
        <source>Building Part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building floor shifts</source>
        <translation>Etasjeskift</translation>
    </message>
    <message>
        <source>Building floor shifts (+ down)</source>
        <translation>Etasjeskift (+ ned)</translation>
    </message>
    <message>
        <source>Building floors</source>
        <translation>Bygningens etasjer</translation>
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
        <source>Buildings, floors and rooms</source>
        <translation>Bygninger, etasjer og rom</translation>
    </message>
    <message>
        <source>But switched OFF on level!</source>
        <translation>Men slått AV på nivået!</translation>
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
        <source>Buttons</source>
        <translation>Knapper</translation>
    </message>
    <message>
        <source>Bypass checking for running application</source>
        <translation>Hopp over kontrollen av kjørende program</translation>
    </message>
    <message>
        <source>CAD - Gridtype headers</source>
        <translation>CAD - overskrifter for rutenettyper</translation>
    </message>
    <message>
        <source>CAD Drawing</source>
        <translation>CAD-tegning</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tegning:</translation>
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
        <source>CEILING</source>
        <translation>TAK</translation>
    </message>
    <message>
        <source>Calc. And Draw Details</source>
        <translation>Beregnings- og tegningsdetaljer</translation>
    </message>
    <message>
        <source>Calculate Accumulated Parameters...</source>
        <translation>Beregner akkumulerte parametere...</translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums... %1/%2</source>
        <translation>Beregner akkumulerte summer... %1/%2</translation>
    </message>
    <message>
        <source>Calculate Scale</source>
        <translation>Beregn målestokk</translation>
    </message>
    <message>
        <source>Calculate following plantype(s)</source>
        <translation>Beregn følgende plantype(r)</translation>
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
        <source>Calculate object as area-based</source>
        <translation>Beregn objektet arealbasert</translation>
    </message>
    <message>
        <source>Calculation</source>
        <translation>Beregning</translation>
    </message>
    <message>
        <source>Calculation - Other</source>
        <translation>Beregning - annet</translation>
    </message>
    <message>
        <source>Calculation - Production</source>
        <translation>Beregning - produksjon</translation>
    </message>
    <message>
        <source>Calculation factor</source>
        <translation>Beregningsfaktor</translation>
    </message>
    <message>
        <source>Calculation of common area are ...</source>
        <translation>Beregning av fellesareal skjer ...</translation>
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
        <source>Calibration: Set 1st point ... (on the digitizer)</source>
        <translation>Kalibrering: Sett 1. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Calibration: Set 2nd point ... (on the digitizer)</source>
        <translation>Kalibrering: Sett 2. punkt ... (på digitizeren)</translation>
    </message>
    <message>
        <source>Can't insert sheet reference!</source>
        <translation>Kan ikke sette inn arkreferanse!</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbrutt</translation>
    </message>
    <message>
        <source>Cancelx</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Cannot back up the database to %1: %2</source>
        <translation>Kan ikke sikkerhetskopiere databasen til %1: %2</translation>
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
        <source>Cannot read %1</source>
        <translation>Kan ikke lese %1</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Kan ikke skrive %1</translation>
    </message>
    <message>
        <source>Cannot write the file. %1</source>
        <translation>Filen kan ikke skrives. %1</translation>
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
        <source>Ceiling id</source>
        <translation>Tak-id</translation>
    </message>
    <message>
        <source>Ceiling name</source>
        <translation>Taknavn</translation>
    </message>
    <message>
        <source>Cell place outside the sheet: %1</source>
        <translation>Cellens plassering ligger utenfor arket: %1</translation>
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
        <translation>Bytt mappe</translation>
    </message>
    <message>
        <source>Change ISO Codes</source>
        <translation>Endre ISO-koder</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Bytt passord</translation>
    </message>
    <message>
        <source>Change Plantype Connection (Be aware)</source>
        <translation>Bytt plantypekobling (vær oppmerksom)</translation>
    </message>
    <message>
        <source>Change Tabsheet Position to...</source>
        <translation>Flytt fanene til...</translation>
    </message>
    <message>
        <source>Change Tabsheet Style to...</source>
        <translation>Endre fanenes stil til...</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Worktype (On Selected Objects)</source>
        <translation>Endre arbeidstype (på valgte objekter)</translation>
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
        <source>Change customer database location</source>
        <translation>Endre plassering av kundedatabasen</translation>
    </message>
    <message>
        <source>Change folder:</source>
        <translation>Endringsmappe:</translation>
    </message>
    <message>
        <source>Change font</source>
        <translation>Endre skrifttype</translation>
    </message>
    <message>
        <source>Change font...</source>
        <translation>Endre skrifttype...</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation>Rette feil programkoder?</translation>
    </message>
    <message>
        <source>Change names</source>
        <translation>Endre navn</translation>
    </message>
    <message>
        <source>Change object relations</source>
        <translation>Endre objektrelasjoner</translation>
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
        <translation>Bytt tidsformat (innstillingen kan endres i brukerinnstillingene)</translation>
    </message>
    <message>
        <source>Change timeformat</source>
        <translation>Bytt tidsformat</translation>
    </message>
    <message>
        <source>Change to ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change user database location</source>
        <translation>Endre plassering av brukerdatabasen</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation>Endre...</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Endret</translation>
    </message>
    <message>
        <source>Changes Made</source>
        <translation>Utførte endringer</translation>
    </message>
    <message>
        <source>Changes that have influence on the total calulation have been made.&#13;
Recalculate customer ?</source>
        <translation>Det er gjort endringer som påvirker totalberegningen.&#13;
Beregne kunden på nytt?</translation>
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
        <source>Character</source>
        <translation>Tegn</translation>
    </message>
    <message>
        <source>Check for Unique indexes</source>
        <translation>Kontroller unike indekser</translation>
    </message>
    <message>
        <source>Check/correct for "Unique indexes" on levels</source>
        <translation>Kontroller/rett "unike indekser" på nivåer</translation>
    </message>
    <message>
        <source>Checking</source>
        <translation>Kontrollerer</translation>
    </message>
    <message>
        <source>Checking for unique indexes</source>
        <translation>Kontrollerer unike indekser</translation>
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
        <translation>Omkr.</translation>
    </message>
    <message>
        <source>Circ.+</source>
        <translation>Omkr.+</translation>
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
        <translation>Omkretsbasert</translation>
    </message>
    <message>
        <source>Circumference based w/time</source>
        <translation>Omkretsbasert m/tid</translation>
    </message>
    <message>
        <source>City</source>
        <translation>Sted</translation>
    </message>
    <message>
        <source>Clean.days</source>
        <translation>Rengj.dager</translation>
    </message>
    <message>
        <source>Clean.days, act.per.</source>
        <translation>Rengj.dager, akt.per.</translation>
    </message>
    <message>
        <source>Clean.days, period 1</source>
        <translation>Rengj.dager, periode 1</translation>
    </message>
    <message>
        <source>Clean.days, period 2</source>
        <translation>Rengj.dager, periode 2</translation>
    </message>
    <message>
        <source>Clean.days, period 3</source>
        <translation>Rengj.dager, periode 3</translation>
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
        <source>Cleaning, Technical, Machine</source>
        <translation>Rengjøring, teknisk, maskin</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear search results</source>
        <translation>Tøm søkeresultater</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Lukk</translation>
    </message>
    <message>
        <source>Close the Kalvora</source>
        <translation>Lukk Kalvora</translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation>Lukk den valgte digitizerprofilen</translation>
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
        <source>Col width</source>
        <translation>Kolonnebredde</translation>
    </message>
    <message>
        <source>Col width...</source>
        <translation>Kolonnebredde...</translation>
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
        <source>Column count</source>
        <translation>Antall kolonner</translation>
    </message>
    <message>
        <source>Column count...</source>
        <translation>Antall kolonner...</translation>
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
        <translation>Antall desimaler</translation>
    </message>
    <message>
        <source>Comma separated files (*.csv);;All files (*.*)</source>
        <translation>Kommadelte filer (*.csv);;Alle filer (*.*)</translation>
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
        <source>CommentField</source>
        <translation>Kommentarfelt</translation>
    </message>
    <message>
        <source>Comments &amp; Notes</source>
        <translation>Kommentarer &amp; notater</translation>
    </message>
    <message>
        <source>Comments and notes</source>
        <translation>Kommentarer og notater</translation>
    </message>
    <message>
        <source>Common area calculation</source>
        <translation>Beregning av fellesareal</translation>
    </message>
    <message>
        <source>Common area is calculated on:</source>
        <translation>Fellesareal beregnes på:</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected levels:</source>
        <translation>Tilknyttede nivåer:</translation>
    </message>
    <message>
        <source>Connection properties</source>
        <translation>Tilkoblingsegenskaper</translation>
    </message>
    <message>
        <source>Connection:</source>
        <translation>Tilkobling:</translation>
    </message>
    <message>
        <source>Connections</source>
        <translation>Tilknytninger</translation>
    </message>
    <message>
        <source>Connections between basismodel methods and floor.</source>
        <translation>Koblinger mellom basismodellens metoder og gulv.</translation>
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
        <translation>Kontaktnavn</translation>
    </message>
    <message>
        <source>Contact your product service and restart the program.</source>
        <translation>Kontakt produktstøtten din og start programmet på nytt.</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Innhold</translation>
    </message>
    <message>
        <source>Continue Dra&amp;wing</source>
        <translation>Fortsett te&amp;gning</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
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
        <source>Copy Object Details From Workplan</source>
        <translation>Kopier objektdetaljer fra arbeidsplan</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Selected Workplan Object Details To All Selected Workplan(s) (In This View).</source>
        <translation>Kopier den valgte arbeidsplanens objektdetaljer til alle valgte arbeidsplaner (i denne visningen).</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopier alt</translation>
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
        <translation>Kopierer databasen, dette kan ta flere minutter.</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Correction</source>
        <translation>Korreksjon</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kostnad</translation>
    </message>
    <message>
        <source>Cost details</source>
        <translation>Kostnadsdetaljer</translation>
    </message>
    <message>
        <source>Cost groups</source>
        <translation>Kostnadsgrupper</translation>
    </message>
    <message>
        <source>Cost per hour for current customers "Cost Group %1"</source>
        <translation>Kostnad per time for gjeldende kundes "kostnadsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current departments "Cost Group %1"</source>
        <translation>Kostnad per time for den aktuelle avdelingens "kostnadsgruppe %1"</translation>
    </message>
    <message>
        <source>Cost per hour for current workplans "Cost Group %1"</source>
        <translation>Kostnad per time for den aktuelle arbeidsplanens "kostnadsgruppe %1"</translation>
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
        <source>Cost/hour</source>
        <translation>Kostnad/time</translation>
    </message>
    <message>
        <source>Cost/round</source>
        <translation>Kostnad/runde</translation>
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
        <translation>Kostnader fordelt på perioder, objekt- og arbeidstype</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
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
        <translation>Opprett</translation>
    </message>
    <message>
        <source>Create a new database</source>
        <translation>Opprett en ny database</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>Opprett mappe</translation>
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
        <source>Created:</source>
        <translation>Opprettet:</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation>Opprette rom fra DXF</translation>
    </message>
    <message>
        <source>Creating a new folder</source>
        <translation>Oppretter en ny mappe</translation>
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
        <translation>Kl&amp;ipp ut</translation>
    </message>
    <message>
        <source>Curr. factor</source>
        <translation>Gjeld. faktor</translation>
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
        <source>Current basis model set:</source>
        <translation>Gjeldende basismodellsett:</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Dagens dato</translation>
    </message>
    <message>
        <source>Current object</source>
        <translation>Gjeldende objekt</translation>
    </message>
    <message>
        <source>Current set:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current status</source>
        <translation>Gjeldende status</translation>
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
        <source>Customer Group</source>
        <translation>Kundegruppe</translation>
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
        <source>Customer Options</source>
        <translation>Kundeinnstillinger</translation>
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
[Venstreklikk] Åpne mappen for å se filene i den.&#13;
[Høyreklikk] Velg mappen for kundens dokumenter.</translation>
    </message>
    <message>
        <source>Customer Search</source>
        <translation>Kundesøk</translation>
    </message>
    <message>
        <source>Customer database information file does not exist!</source>
        <translation>Kundedatabasens informasjonsfil finnes ikke!</translation>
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
        <source>Customer related</source>
        <translation>Kunderelatert</translation>
    </message>
    <message>
        <source>Customer related ISO-code names</source>
        <translation>Kundespesifikke ISO-kodenavn</translation>
    </message>
    <message>
        <source>Customer related contact names</source>
        <translation>Kundespesifikke kontaktnavn</translation>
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
        <translation>Mappe for kundens bilder/fotoer.&#13;
&#13;
[Venstreklikk] Åpne mappen for å se filene i den.&#13;
[Høyreklikk] Velg mappen for kundens bilder/fotoer.</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>Tilpass</translation>
    </message>
    <message>
        <source>Cut not copy a file, try again.</source>
        <translation>Kunne ikke kopiere en fil, prøv igjen.</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEFAULT SETTINGS</source>
        <translation>STANDARDINNSTILLINGER</translation>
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
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Danish long date</source>
        <translation>Dansk lang dato</translation>
    </message>
    <message>
        <source>Danish short date</source>
        <translation>Dansk kort dato</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation>Databiter</translation>
    </message>
    <message>
        <source>Data Repair</source>
        <translation>Datareparasjon</translation>
    </message>
    <message>
        <source>Data connection</source>
        <translation>Datatilkobling</translation>
    </message>
    <message>
        <source>Data connection - Select a customer database...</source>
        <translation>Datatilkobling - velg en kundedatabase...</translation>
    </message>
    <message>
        <source>Data connection - Select a server...</source>
        <translation>Datatilkobling - velg en server...</translation>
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
&#13;er fra en eldre versjon av Kalvora.
&#13;Dataene oppdateres til den nødvendige versjonen.
&#13;
&#13;For å unngå feil må du sørge for at du har en sikkerhetskopi av disse dataene.
&#13;Ikke fortsett før du er sikker !!
&#13;
&#13;Kalvora prøver også å lage en sikkerhetskopi,
&#13;Sikkerhetskopien plasseres i
&#13;#d#
&#13;
&#13;MEN IKKE BRUK DENNE SOM DEN ENESTE SIKKERHETSKOPIEN !!
&#13;Brinlow fraskriver seg ethvert ansvar for tap av data
&#13;som følge av oppdateringen. Du gjør dette på eget ansvar!
&#13;
&#13;SØRG DERFOR FOR Å HA DIN EGEN SIKKERHETSKOPI FØR DU FORTSETTER !!</translation>
    </message>
    <message>
        <source>Database Dates</source>
        <translation>Databasedatoer</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasereparasjonsverktøy</translation>
    </message>
    <message>
        <source>Database management</source>
        <translation>Databasebehandling</translation>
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
        <source>Date</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Date id  (ex. 2010-07-08)</source>
        <translation>Dato-id  (f.eks. 2010-07-08)</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation>Dato: #1   Tid: #2   /#3</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dager</translation>
    </message>
    <message>
        <source>Days per year</source>
        <translation>Dager per år</translation>
    </message>
    <message>
        <source>Days per. year</source>
        <translation>Dager per år</translation>
    </message>
    <message>
        <source>Decimal number</source>
        <translation>Desimaltall</translation>
    </message>
    <message>
        <source>Decimal number default</source>
        <translation>Desimaltall, standard</translation>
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
        <source>Default object-/worktypes</source>
        <translation>Standardobjekt-/arbeidstyper</translation>
    </message>
    <message>
        <source>Default room texts</source>
        <translation>Standardtekster for rom</translation>
    </message>
    <message>
        <source>Default selected value:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default work assingment</source>
        <translation>Standardtildeling av arbeid</translation>
    </message>
    <message>
        <source>Default:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Defaults for this page</source>
        <translation>Standardverdier for denne siden</translation>
    </message>
    <message>
        <source>Defaults to all pages</source>
        <translation>Standardverdier for alle sider</translation>
    </message>
    <message>
        <source>Defined On Workplan</source>
        <translation>Definert i arbeidsplan</translation>
    </message>
    <message>
        <source>Definitions</source>
        <translation>Definisjoner</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Slett</translation>
    </message>
    <message>
        <source>Delete %1 in %2 folder(s)?</source>
        <translation>Slette %1 i %2 mappe(r)?</translation>
    </message>
    <message>
        <source>Delete ALL found files</source>
        <translation>Slett ALLE funnede filer</translation>
    </message>
    <message>
        <source>Delete All Formsettings (Placement etc.)</source>
        <translation>Slett alle vindusinnstillinger (plassering osv.)</translation>
    </message>
    <message>
        <source>Delete Section</source>
        <translation>Slett seksjon</translation>
    </message>
    <message>
        <source>Delete connection to picture.</source>
        <translation>Slett koblingen til bildet.</translation>
    </message>
    <message>
        <source>Delete database(es)</source>
        <translation>Slett database(r)</translation>
    </message>
    <message>
        <source>Delete selected file</source>
        <translation>Slett valgt fil</translation>
    </message>
    <message>
        <source>Delete sheet</source>
        <translation>Slett ark</translation>
    </message>
    <message>
        <source>Delete user</source>
        <translation>Slett bruker</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Slettet</translation>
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
        <source>Dep. %1</source>
        <translation>Avd. %1</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Department %1</source>
        <translation>Avdeling %1</translation>
    </message>
    <message>
        <source>Department A</source>
        <translation>Avdeling A</translation>
    </message>
    <message>
        <source>Department A ID</source>
        <translation>Avdeling A, ID</translation>
    </message>
    <message>
        <source>Department A Name</source>
        <translation>Avdeling A, navn</translation>
    </message>
    <message>
        <source>Department B</source>
        <translation>Avdeling B</translation>
    </message>
    <message>
        <source>Department B ID</source>
        <translation>Avdeling B, ID</translation>
    </message>
    <message>
        <source>Department B Name</source>
        <translation>Avdeling B, navn</translation>
    </message>
    <message>
        <source>Department C</source>
        <translation>Avdeling C</translation>
    </message>
    <message>
        <source>Department C ID</source>
        <translation>Avdeling C, ID</translation>
    </message>
    <message>
        <source>Department C Name</source>
        <translation>Avdeling C, navn</translation>
    </message>
    <message>
        <source>Department D</source>
        <translation>Avdeling D</translation>
    </message>
    <message>
        <source>Department D ID</source>
        <translation>Avdeling D, ID</translation>
    </message>
    <message>
        <source>Department D Name</source>
        <translation>Avdeling D, navn</translation>
    </message>
    <message>
        <source>Department E</source>
        <translation>Avdeling E</translation>
    </message>
    <message>
        <source>Department E ID</source>
        <translation>Avdeling E, ID</translation>
    </message>
    <message>
        <source>Department E Name</source>
        <translation>Avdeling E, navn</translation>
    </message>
    <message>
        <source>Department F</source>
        <translation>Avdeling F</translation>
    </message>
    <message>
        <source>Department F ID</source>
        <translation>Avdeling F, ID</translation>
    </message>
    <message>
        <source>Department F Name</source>
        <translation>Avdeling F, navn</translation>
    </message>
    <message>
        <source>Department G</source>
        <translation>Avdeling G</translation>
    </message>
    <message>
        <source>Department G ID</source>
        <translation>Avdeling G, ID</translation>
    </message>
    <message>
        <source>Department G Name</source>
        <translation>Avdeling G, navn</translation>
    </message>
    <message>
        <source>Department H</source>
        <translation>Avdeling H</translation>
    </message>
    <message>
        <source>Department H ID</source>
        <translation>Avdeling H, ID</translation>
    </message>
    <message>
        <source>Department H Name</source>
        <translation>Avdeling H, navn</translation>
    </message>
    <message>
        <source>Department I</source>
        <translation>Avdeling I</translation>
    </message>
    <message>
        <source>Department I ID</source>
        <translation>Avdeling I, ID</translation>
    </message>
    <message>
        <source>Department I Name</source>
        <translation>Avdeling I, navn</translation>
    </message>
    <message>
        <source>Department J</source>
        <translation>Avdeling J</translation>
    </message>
    <message>
        <source>Department J ID</source>
        <translation>Avdeling J, ID</translation>
    </message>
    <message>
        <source>Department J Name</source>
        <translation>Avdeling J, navn</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation>Valg av avdeling</translation>
    </message>
    <message>
        <source>Department adding</source>
        <translation>Tillegg av avdeling</translation>
    </message>
    <message>
        <source>Department connection</source>
        <translation>Avdelingstilknytning</translation>
    </message>
    <message>
        <source>Department factor</source>
        <translation>Avdelingsfaktor</translation>
    </message>
    <message>
        <source>Department factors</source>
        <translation>Avdelingsfaktorer</translation>
    </message>
    <message>
        <source>Department procentage</source>
        <translation>Avdelingsprosent</translation>
    </message>
    <message>
        <source>Department, Type %1</source>
        <translation>Avdeling, type %1</translation>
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
        <source>Description:</source>
        <translation>Beskrivelse:</translation>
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
        <translation>Detaljer  [%1 merket]</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation>Utv.-valg</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation>Alternativer for utviklere</translation>
    </message>
    <message>
        <source>Difference attention !!
The chosen Hygienic roomtype differs from the basismodel setting.

Double-click to get the settings from the basismodel.</source>
        <translation>Merk forskjell !!
Den valgte hygieniske romtypen avviker fra basismodellens innstilling.

Dobbeltklikk for å hente innstillingene fra basismodellen.</translation>
    </message>
    <message>
        <source>Difference attention !!
The frequency differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Frekvensen avviker fra serviceprofilens innstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The program differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Programmet avviker fra serviceprofilens innstilling.</translation>
    </message>
    <message>
        <source>Difference attention !!
The quality profile differs from the serviceprofile setting.</source>
        <translation>Merk forskjell !!
Kvalitetsprofilen avviker fra serviceprofilens innstilling.</translation>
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
        <source>Dimensions (Area etc.)</source>
        <translation>Dimensjoner (areal osv.)</translation>
    </message>
    <message>
        <source>Directory or database exists!</source>
        <translation>Mappen eller databasen finnes allerede!</translation>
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
        <source>Do NOT recalculate locked levels!</source>
        <translation>IKKE beregn låste nivåer på nytt!</translation>
    </message>
    <message>
        <source>Do nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do std. trimwork</source>
        <translation>Utfør std. trimarbeid</translation>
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
        <source>Do you want to load the settings for short and long frequency &#13;
descriptions from your standard settings?</source>
        <translation>Vil du laste inn innstillingene for korte og lange frekvens-&#13;
beskrivelser fra standardinnstillingene dine?</translation>
    </message>
    <message>
        <source>Do you want to recalculate area(s) of marked object(s)?</source>
        <translation>Vil du beregne areal(er) for de merkede objekt(ene) på nytt?</translation>
    </message>
    <message>
        <source>Do you want to reset password for the current selected user?
&#13;The password will be %1</source>
        <translation>Vil du tilbakestille passordet for den valgte brukeren?
&#13;Passordet blir %1</translation>
    </message>
    <message>
        <source>Do you want to start operation 'Find lazy users' ?</source>
        <translation>Vil du starte handlingen 'Finn inaktive brukere'?</translation>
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
        <source>Don't include methods</source>
        <translation>Ikke ta med metoder</translation>
    </message>
    <message>
        <source>Don't run selection</source>
        <translation>Ikke kjør utvalg</translation>
    </message>
    <message>
        <source>Don't save category informations.</source>
        <translation>Ikke lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Don't save changes.</source>
        <translation>Ikke lagre endringene.</translation>
    </message>
    <message>
        <source>Don't save object</source>
        <translation>Ikke lagre objekt</translation>
    </message>
    <message>
        <source>Don't save supplementary time informations.</source>
        <translation>Ikke lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't use any trim calculation on customer</source>
        <translation>Bruk ingen trimberegning på kunden</translation>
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
        <translation>Det er funnet duplikater i NIR-risikopunktdata i inspeksjonen - de slettes før import!</translation>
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
        <source>Drawing related text</source>
        <translation>Tekst til tegningen</translation>
    </message>
    <message>
        <source>Drawing(s) present</source>
        <translation>Tegning(er) finnes</translation>
    </message>
    <message>
        <source>Drawing/Legend</source>
        <translation>Tegning/tegnforklaring</translation>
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
        <translation>Dsr-flytkontroll for utdata</translation>
    </message>
    <message>
        <source>Dtr input flow control</source>
        <translation>Dtr-flytkontroll for inndata</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-post</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation>FEIL! - Kolonnen er allerede brukt!</translation>
    </message>
    <message>
        <source>Economy</source>
        <translation>Økonomi</translation>
    </message>
    <message>
        <source>Economy:</source>
        <translation>Økonomi:</translation>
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
        <translation>Rediger ark</translation>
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
        <translation>Rediger ark</translation>
    </message>
    <message>
        <source>Empty string</source>
        <translation>Tom streng</translation>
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
        <source>End date</source>
        <translation>Sluttdato</translation>
    </message>
    <message>
        <source>Endcalculation</source>
        <translation>Sluttberegning</translation>
    </message>
    <message>
        <source>Endcalculation   (%1  %2)  [Active Plantype]</source>
        <translation>Sluttberegning   (%1  %2)  [aktiv plantype]</translation>
    </message>
    <message>
        <source>Endcalculation factor</source>
        <translation>Sluttberegningsfaktor</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype,&#13;
but it is deactivated.&#13;
&#13;
Click mouse to activate this factor again.</source>
        <translation>Det finnes en sluttberegningsfaktor på denne plantypen,&#13;
men den er deaktivert.&#13;
&#13;
Klikk for å aktivere faktoren igjen.</translation>
    </message>
    <message>
        <source>Endcalulation factor exists on this plantype.&#13;
Click mouse to deactivate this factor.</source>
        <translation>Det finnes en sluttberegningsfaktor på denne plantypen.&#13;
Klikk for å deaktivere faktoren.</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Avsluttet</translation>
    </message>
    <message>
        <source>Englich long date</source>
        <translation>Engelsk lang dato</translation>
    </message>
    <message>
        <source>Englich short date</source>
        <translation>Engelsk kort dato</translation>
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
        <source>Error accessing data set</source>
        <translation>Feil ved tilgang til datasettet</translation>
    </message>
    <message>
        <source>Error asigning data</source>
        <translation>Feil ved tildeling av data</translation>
    </message>
    <message>
        <source>Error calculate departments times</source>
        <translation>Feil ved beregning av avdelingens tider</translation>
    </message>
    <message>
        <source>Error completing job</source>
        <translation>Feil ved fullføring av jobben</translation>
    </message>
    <message>
        <source>Error creating directory!</source>
        <translation>Feil ved oppretting av mappe!</translation>
    </message>
    <message>
        <source>Error destroying all lists</source>
        <translation>Feil ved fjerning av alle lister</translation>
    </message>
    <message>
        <source>Error finding Sample levels Scheme</source>
        <translation>Feil ved søk etter skjema for stikkprøvenivåer</translation>
    </message>
    <message>
        <source>Error importing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in ProgramInfo!!!!</source>
        <translation>Feil i programinfo!!!!</translation>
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
        <translation>Feilinfo...</translation>
    </message>
    <message>
        <source>Error loading data, with message:</source>
        <translation>Feil ved innlasting av data, med meldingen:</translation>
    </message>
    <message>
        <source>Error loading list!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error reading Drawing with message:</source>
        <translation>Feil ved lesing av tegningen med meldingen:</translation>
    </message>
    <message>
        <source>Error recalculating levels.</source>
        <translation>Feil ved omberegning av nivåer.</translation>
    </message>
    <message>
        <source>Error recalculating workplans.</source>
        <translation>Feil ved omberegning av arbeidsplaner.</translation>
    </message>
    <message>
        <source>Error saving times</source>
        <translation>Feil ved lagring av tider</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error updating Area totals</source>
        <translation>Feil ved oppdatering av arealtotaler</translation>
    </message>
    <message>
        <source>Error updating report %1
&#13;Error message: </source>
        <translation>Feil ved oppdatering av rapporten %1
&#13;Feilmelding: </translation>
    </message>
    <message>
        <source>Error updating the system reports!
&#13;
&#13;%1</source>
        <translation>Feil ved oppdatering av systemrapportene!
&#13;
&#13;%1</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Feil!</translation>
    </message>
    <message>
        <source>Error!!!</source>
        <translation>Feil!!!</translation>
    </message>
    <message>
        <source>Errors Found</source>
        <translation>Funnede feil</translation>
    </message>
    <message>
        <source>Errors Found And Corrected</source>
        <translation>Funnede og rettede feil</translation>
    </message>
    <message>
        <source>Even</source>
        <translation>Partall</translation>
    </message>
    <message>
        <source>Even planning, all</source>
        <translation>Jevn planlegging, alle</translation>
    </message>
    <message>
        <source>Even planning, selected</source>
        <translation>Jevn planlegging, valgte</translation>
    </message>
    <message>
        <source>Every 14th day</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>Ex</source>
        <translation>Eks</translation>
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
        <translation>Eksporter...</translation>
    </message>
    <message>
        <source>Exported Inspection Result CSV</source>
        <translation>Inspeksjonsresultat eksportert som CSV</translation>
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
        <source>Facsimile</source>
        <translation>Telefaks</translation>
    </message>
    <message>
        <source>Factor</source>
        <translation>Faktor</translation>
    </message>
    <message>
        <source>Factor for calculated ceiling objects.</source>
        <translation>Faktor for beregnede takobjekter.</translation>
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
        <translation>Faktor for beregnede utendørsobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated supplementary time.</source>
        <translation>Faktor for beregnet tilleggstid.</translation>
    </message>
    <message>
        <source>Factor for calculated wall objects.</source>
        <translation>Faktor for beregnede veggobjekter.</translation>
    </message>
    <message>
        <source>Factor for calculated window objects.</source>
        <translation>Faktor for beregnede vinduobjekter.</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>Factor infomation</source>
        <translation>Faktorinformasjon</translation>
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
        <translation>Usann</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>Fot</translation>
    </message>
    <message>
        <source>Field '%1' not found</source>
        <translation>Feltet '%1' ble ikke funnet</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fil</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>File Version: </source>
        <translation>Filversjon: </translation>
    </message>
    <message>
        <source>Files</source>
        <translation>Filer</translation>
    </message>
    <message>
        <source>Filesize:</source>
        <translation>Filstørrelse:</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Finn 'inaktive brukere'</translation>
    </message>
    <message>
        <source>Find Customer...</source>
        <translation>Finn kunde...</translation>
    </message>
    <message>
        <source>Find Lazy Users...</source>
        <translation>Finn inaktive brukere...</translation>
    </message>
    <message>
        <source>Find Marked Section Associated Rooms</source>
        <translation>Finn rom som hører til den merkede seksjonen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <translation>Finn neste</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>Ferdig</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Fornavn</translation>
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
        <source>Flat Buttons</source>
        <translation>Flate knapper</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation>Bytt bakgrunns- og forgrunnsfargene</translation>
    </message>
    <message>
        <source>Flo</source>
        <translation>Gul</translation>
    </message>
    <message>
        <source>Floating point division by zero</source>
        <translation>Divisjon med null (flyttall)</translation>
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
        <source>Floor Part</source>
        <translation>Gulvdel</translation>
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
        <source>Floor group</source>
        <translation>Gulvgruppe</translation>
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
        <source>Floor part</source>
        <translation>Gulvdel</translation>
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
        <source>Floor types</source>
        <translation>Gulvtyper</translation>
    </message>
    <message>
        <source>Floor_x</source>
        <translation>Gulv</translation>
    </message>
    <message>
        <source>Floors</source>
        <translation>Etasjer</translation>
    </message>
    <message>
        <source>Floortype relation to rooms!</source>
        <translation>Gulvtypens relasjon til rom!</translation>
    </message>
    <message>
        <source>Flow Control</source>
        <translation>Flytkontroll</translation>
    </message>
    <message>
        <source>Flr.Sh.</source>
        <translation>Et.Sk.</translation>
    </message>
    <message>
        <source>Flr.Sh.+</source>
        <translation>Et.Sk.+</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Folder Link</source>
        <translation>Mappekobling</translation>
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
        <source>Folder name</source>
        <translation>Mappenavn</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Skrifttype</translation>
    </message>
    <message>
        <source>Font Size Change (Planning Sums)</source>
        <translation>Endre skriftstørrelse (planleggingssummer)</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Skriftfarge</translation>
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
        <source>For period(s)</source>
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For the change to take effect the program must be restarted</source>
        <translation>Programmet må startes på nytt for at endringen skal tre i kraft</translation>
    </message>
    <message>
        <source>FormFactorInfo</source>
        <translation>Faktorinfo</translation>
    </message>
    <message>
        <source>FormTeams</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Formula...</source>
        <translation>Formel...</translation>
    </message>
    <message>
        <source>Formulas</source>
        <translation>Formler</translation>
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
        <source>Frame...</source>
        <translation>Ramme...</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Ledig</translation>
    </message>
    <message>
        <source>Free Text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>Free text</source>
        <translation>Fritekst</translation>
    </message>
    <message>
        <source>Free time</source>
        <translation>Ledig tid</translation>
    </message>
    <message>
        <source>Free workplan tasks.</source>
        <translation>Ledige arbeidsplanoppgaver.</translation>
    </message>
    <message>
        <source>Free:</source>
        <translation>Ledig:</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq.</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Freq. Profiles/Trim</source>
        <translation>Frekv.profiler/trim</translation>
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
        <source>Freqs</source>
        <translation>Frekv.</translation>
    </message>
    <message>
        <source>Frequencies</source>
        <translation>Frekvenser</translation>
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
        <source>Frequency ceiling id</source>
        <translation>Frekvens for tak, id</translation>
    </message>
    <message>
        <source>Frequency ceiling name</source>
        <translation>Frekvens for tak, navn</translation>
    </message>
    <message>
        <source>Frequency floor id</source>
        <translation>Frekvens for gulv, id</translation>
    </message>
    <message>
        <source>Frequency floor name</source>
        <translation>Frekvens for gulv, navn</translation>
    </message>
    <message>
        <source>Frequency inventory id</source>
        <translation>Frekvens for inventar, id</translation>
    </message>
    <message>
        <source>Frequency inventory name</source>
        <translation>Frekvens for inventar, navn</translation>
    </message>
    <message>
        <source>Frequency outdoor id</source>
        <translation>Frekvens for utendørs, id</translation>
    </message>
    <message>
        <source>Frequency outdoor name</source>
        <translation>Frekvens for utendørs, navn</translation>
    </message>
    <message>
        <source>Frequency parting</source>
        <translation>Frekvensoppdeling</translation>
    </message>
    <message>
        <source>Frequency profile</source>
        <translation>Frekvensprofil</translation>
    </message>
    <message>
        <source>Frequency profiles for workplans local defined objects/methods</source>
        <translation>Frekvensprofiler for arbeidsplanens lokalt definerte objekter/metoder</translation>
    </message>
    <message>
        <source>Frequency suppl.time id</source>
        <translation>Frekvens for tilleggstid, id</translation>
    </message>
    <message>
        <source>Frequency suppl.time name</source>
        <translation>Frekvens for tilleggstid, navn</translation>
    </message>
    <message>
        <source>Frequency texts</source>
        <translation>Frekvenstekster</translation>
    </message>
    <message>
        <source>Frequency walls id</source>
        <translation>Frekvens for vegger, id</translation>
    </message>
    <message>
        <source>Frequency walls name</source>
        <translation>Frekvens for vegger, navn</translation>
    </message>
    <message>
        <source>Frequency windows id</source>
        <translation>Frekvens for vinduer, id</translation>
    </message>
    <message>
        <source>Frequency windows name</source>
        <translation>Frekvens for vinduer, navn</translation>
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
        <source>Fri</source>
        <translation>Fre</translation>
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
        <source>From Workplan:</source>
        <translation>Fra arbeidsplan:</translation>
    </message>
    <message>
        <source>From current position</source>
        <translation>Fra gjeldende posisjon</translation>
    </message>
    <message>
        <source>From frekvens:</source>
        <translation>Fra frekvens:</translation>
    </message>
    <message>
        <source>From top</source>
        <translation>Fra toppen</translation>
    </message>
    <message>
        <source>Ft²/hour</source>
        <translation>Ft²/time</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Full access - Editable</source>
        <translation>Full tilgang - kan redigeres</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation>Fullt møblert</translation>
    </message>
    <message>
        <source>Functions</source>
        <translation>Funksjoner</translation>
    </message>
    <message>
        <source>Furnish</source>
        <translation>Møblering</translation>
    </message>
    <message>
        <source>Furnish free</source>
        <translation>Umøblert</translation>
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
        <source>G%1:  Guest Type %1</source>
        <translation>G%1:  Gjestetype %1</translation>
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
        <translation>Generelt</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation>Hent en standard digitizerprofil</translation>
    </message>
    <message>
        <source>Get default texts</source>
        <translation>Hent standardtekster</translation>
    </message>
    <message>
        <source>Get the default defined texts.</source>
        <translation>Hent de standarddefinerte tekstene.</translation>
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
        <translation>Global endring</translation>
    </message>
    <message>
        <source>Go to a folder</source>
        <translation>Gå til en mappe</translation>
    </message>
    <message>
        <source>Graphics properties</source>
        <translation>Grafikkegenskaper</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grå</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grønn</translation>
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
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Group A</source>
        <translation>Gruppe A</translation>
    </message>
    <message>
        <source>Group B</source>
        <translation>Gruppe B</translation>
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
        <source>Grouping A: %1</source>
        <translation>Gruppering A: %1</translation>
    </message>
    <message>
        <source>Grouping B</source>
        <translation>Gruppering B</translation>
    </message>
    <message>
        <source>Grouping B: %1</source>
        <translation>Gruppering B: %1</translation>
    </message>
    <message>
        <source>Grp.A</source>
        <translation>Grp.A</translation>
    </message>
    <message>
        <source>Grp.B</source>
        <translation>Grp.B</translation>
    </message>
    <message>
        <source>Guest %1</source>
        <translation>Gjest %1</translation>
    </message>
    <message>
        <source>H</source>
        <translation>H</translation>
    </message>
    <message>
        <source>H+</source>
        <translation>H+</translation>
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
        <translation>Har én eller flere aktive inspeksjoner tilknyttet.&#13;
Hvis dette er en kopi av den opprinnelige databasen, velg "Nei" for å beholde inspeksjonsfilene...&#13;
&#13;
Skal aktive inspeksjonsfiler slettes?</translation>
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
        <source>Height based</source>
        <translation>Høydebasert</translation>
    </message>
    <message>
        <source>Height based w/time</source>
        <translation>Høydebasert m/tid</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjelp    </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjelp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation>Hjelpeindeks</translation>
    </message>
    <message>
        <source>Hidden Inspection</source>
        <translation>Skjult inspeksjon</translation>
    </message>
    <message>
        <source>Hide subtype info, when printing floorplan</source>
        <translation>Skjul undertypeinfo ved utskrift av plantegning</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Holidays</source>
        <translation>Helligdager</translation>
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
        <source>How many levels should be visible</source>
        <translation>Hvor mange nivåer som skal være synlige</translation>
    </message>
    <message>
        <source>Hygiene level</source>
        <translation>Hygienenivå</translation>
    </message>
    <message>
        <source>Hygienic Level</source>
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
        <source>Hygienic Roomtypes</source>
        <translation>Hygieniske romtyper</translation>
    </message>
    <message>
        <source>Hygienic room type</source>
        <translation>Hygienisk romtype</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>I'll ask you again for safety reasons. All data will be lost, are you sure you want to delete?</source>
        <translation>Av sikkerhetshensyn spør jeg igjen. Alle data går tapt, er du sikker på at du vil slette?</translation>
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
        <source>ID:</source>
        <translation>ID:</translation>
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
        <source>INVENTORY</source>
        <translation>INVENTAR</translation>
    </message>
    <message>
        <source>ISO Codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO Definitions</source>
        <translation>ISO-definisjoner</translation>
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
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-Code(s) present</source>
        <translation>ISO-kode(r) finnes</translation>
    </message>
    <message>
        <source>ISO-code %1</source>
        <translation>ISO-kode %1</translation>
    </message>
    <message>
        <source>ISO-code names</source>
        <translation>ISO-kodenavn</translation>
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
        <source>Image Folder Link</source>
        <translation>Mappekobling for bilder</translation>
    </message>
    <message>
        <source>Image(s) present</source>
        <translation>Bilde(r) finnes</translation>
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
        <translation>Importer basismodellens objektdetaljer</translation>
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
        <source>Import Paradox Reports</source>
        <translation>Importer Paradox-rapporter</translation>
    </message>
    <message>
        <source>Import Paradox data...</source>
        <translation>Importer Paradox-data...</translation>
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
        <translation>Importer arbeidsplanens objektdetaljer</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation>Importere systemdata?</translation>
    </message>
    <message>
        <source>Import system sheet...</source>
        <translation>Importer systemark...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Importing rows from %1</source>
        <translation>Importerer rader fra %1</translation>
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
        <translation>Inaktiv</translation>
    </message>
    <message>
        <source>Inactive level</source>
        <translation>Inaktivt nivå</translation>
    </message>
    <message>
        <source>Inches</source>
        <translation>Tommer</translation>
    </message>
    <message>
        <source>Include 'standard' methods</source>
        <translation>Ta med 'standard'-metoder</translation>
    </message>
    <message>
        <source>Include all the methods</source>
        <translation>Ta med alle metoder</translation>
    </message>
    <message>
        <source>Include methods (on create)</source>
        <translation>Ta med metoder (ved oppretting)</translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation>Ta bare med romgrupper, rom og romdeler i resultatet.</translation>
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
        <source>Increase/decrease with 1</source>
        <translation>Øk/reduser med 1</translation>
    </message>
    <message>
        <source>Increase/decrease with 10</source>
        <translation>Øk/reduser med 10</translation>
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
        <source>Init.</source>
        <translation>Init.</translation>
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
        <source>Initials</source>
        <translation>Initialer</translation>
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
        <translation>Angi et mål</translation>
    </message>
    <message>
        <source>Input a direct path for a database</source>
        <translation>Angi en direkte bane til en database</translation>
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
        <source>Input path</source>
        <translation>Angi bane</translation>
    </message>
    <message>
        <source>Input type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Sett inn</translation>
    </message>
    <message>
        <source>Insert column</source>
        <translation>Sett inn kolonne</translation>
    </message>
    <message>
        <source>Insert link</source>
        <translation>Sett inn kobling</translation>
    </message>
    <message>
        <source>Insert own formula</source>
        <translation>Sett inn egen formel</translation>
    </message>
    <message>
        <source>Insert result field</source>
        <translation>Sett inn resultatfelt</translation>
    </message>
    <message>
        <source>Insert row</source>
        <translation>Sett inn rad</translation>
    </message>
    <message>
        <source>Insert the server name, where the Microsoft SQL Server is located.</source>
        <translation>Angi navnet på serveren der Microsoft SQL Server ligger.</translation>
    </message>
    <message>
        <source>Inserting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation>Regler for innsetting</translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insp.Clean.</source>
        <translation>Insp.rengj.</translation>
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
        <source>Inspection Results</source>
        <translation>Inspeksjonsresultater</translation>
    </message>
    <message>
        <source>Inspection Results, Accepted/Rejected</source>
        <translation>Inspeksjonsresultater, godkjent/avvist</translation>
    </message>
    <message>
        <source>Inspection cleaning</source>
        <translation>Inspeksjon rengjøring</translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation>Valg av inspeksjon</translation>
    </message>
    <message>
        <source>Inspection_Cleaning</source>
        <translation>Inspeksjon (rengjøring)</translation>
    </message>
    <message>
        <source>Inspectionfile Successfully Uploaded</source>
        <translation>Inspeksjonsfil lastet opp</translation>
    </message>
    <message>
        <source>Inspections</source>
        <translation>Inspeksjoner</translation>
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
        <source>Inspectors</source>
        <translation>Inspektører</translation>
    </message>
    <message>
        <source>Instruction list</source>
        <translation>Instruksjonsliste</translation>
    </message>
    <message>
        <source>Instructions</source>
        <translation>Instruksjoner</translation>
    </message>
    <message>
        <source>Instructions prensent</source>
        <translation>Instruksjoner finnes</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltallsoverflyt</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Grensesnitt</translation>
    </message>
    <message>
        <source>Internal id =</source>
        <translation>Intern ID =</translation>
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
        <translation>Ugyldig typekonvertering av klasse</translation>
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
        <translation>Ugyldig navn på en database, prøv et annet navn.</translation>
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
        <translation>Omvendt søk (det motsatte av søkekriteriene)</translation>
    </message>
    <message>
        <source>Investment</source>
        <translation>Investering</translation>
    </message>
    <message>
        <source>Investment...</source>
        <translation>Investering...</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investeringer</translation>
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
        <translation>Inaktivitet kan ikke tildeles gjennom den valgte rutenettstypen.&#13;
Velg aktivitetsstatus som rutenettstype for denne tildelingen.</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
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
        <source>Joint programcode</source>
        <translation>Felles programkode</translation>
    </message>
    <message>
        <source>Kalvora - SQL Server Login</source>
        <translation>Kalvora - SQL Server-pålogging</translation>
    </message>
    <message>
        <source>Key Figures</source>
        <translation>Nøkkeltall</translation>
    </message>
    <message>
        <source>Key Figures:</source>
        <translation>Nøkkeltall:</translation>
    </message>
    <message>
        <source>Key Planning Setup</source>
        <translation>Oppsett av nøkkelplanlegging</translation>
    </message>
    <message>
        <source>Key planning, all</source>
        <translation>Nøkkelplanlegging, alle</translation>
    </message>
    <message>
        <source>Key planning, selected</source>
        <translation>Nøkkelplanlegging, valgte</translation>
    </message>
    <message>
        <source>Kilometers</source>
        <translation>Kilometer</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>Large panes</source>
        <translation>Store ruter</translation>
    </message>
    <message>
        <source>Large size windowspanes</source>
        <translation>Store vindusruter</translation>
    </message>
    <message>
        <source>Last Online</source>
        <translation>Sist pålogget</translation>
    </message>
    <message>
        <source>Last changed:</source>
        <translation>Sist endret:</translation>
    </message>
    <message>
        <source>Last known start</source>
        <translation>Sist kjente start</translation>
    </message>
    <message>
        <source>Last name</source>
        <translation>Etternavn</translation>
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
        <source>Left</source>
        <translation>Venstre</translation>
    </message>
    <message>
        <source>Left button</source>
        <translation>Venstre knapp</translation>
    </message>
    <message>
        <source>Left justify</source>
        <translation>Venstrejuster</translation>
    </message>
    <message>
        <source>Legend</source>
        <translation>Tegnforklaring</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lengde</translation>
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
        <source>Level %1</source>
        <translation>Nivå %1</translation>
    </message>
    <message>
        <source>Level Data:</source>
        <translation>Nivådata:</translation>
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
        <source>Level data</source>
        <translation>Nivådata</translation>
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
        <source>Level sum with IDX</source>
        <translation>Nivåsum med IDX</translation>
    </message>
    <message>
        <source>Level with IDX</source>
        <translation>Nivå med IDX</translation>
    </message>
    <message>
        <source>Level:</source>
        <translation>Nivå:</translation>
    </message>
    <message>
        <source>Levels recalculated.</source>
        <translation>Nivåer omberegnet.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Limegrønn</translation>
    </message>
    <message>
        <source>Limited access - Readable</source>
        <translation>Begrenset tilgang - kan leses</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Linjer</translation>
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
        <source>Load from file...</source>
        <translation>Last inn fra fil...</translation>
    </message>
    <message>
        <source>Load previous saved quick search profile.</source>
        <translation>Last inn en tidligere lagret hurtigsøkprofil.</translation>
    </message>
    <message>
        <source>Load previous saved view profile.</source>
        <translation>Last inn en tidligere lagret visningsprofil.</translation>
    </message>
    <message>
        <source>Load search list</source>
        <translation>Last inn søkeliste</translation>
    </message>
    <message>
        <source>Loading users frequency texts...</source>
        <translation>Laster inn brukerens frekvenstekster...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Laster inn...</translation>
    </message>
    <message>
        <source>Loading:</source>
        <translation>Laster inn:</translation>
    </message>
    <message>
        <source>Local Defined</source>
        <translation>Lokalt definert</translation>
    </message>
    <message>
        <source>Local Frequency</source>
        <translation>Lokal frekvens</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Locations (Customers)</source>
        <translation>Lokasjoner (kunder)</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Lås</translation>
    </message>
    <message>
        <source>Lock / unlock change of authentication type</source>
        <translation>Lås / lås opp endring av godkjenningstype</translation>
    </message>
    <message>
        <source>Lock all costs to current value (do not update automatically)</source>
        <translation>Lås alle kostnader til gjeldende verdi (ikke oppdater automatisk)</translation>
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
        <translation>Logginfo</translation>
    </message>
    <message>
        <source>Login:</source>
        <translation>Pålogging:</translation>
    </message>
    <message>
        <source>Long id</source>
        <translation>Lang id</translation>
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
        <source>Making a copy of the files in #s# to #d# and updating the selected database...</source>
        <translation>Kopierer filene i #s# til #d# og oppdaterer den valgte databasen...</translation>
    </message>
    <message>
        <source>Manual Input</source>
        <translation>Manuell inntasting</translation>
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
        <source>Manually select a user database</source>
        <translation>Velg en brukerdatabase manuelt</translation>
    </message>
    <message>
        <source>Mark</source>
        <translation>Merke</translation>
    </message>
    <message>
        <source>Mark as result field...</source>
        <translation>Merk som resultatfelt...</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Rødbrun</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Mask...</source>
        <translation>Maske...</translation>
    </message>
    <message>
        <source>Match Case</source>
        <translation>Skill mellom store og små bokstaver</translation>
    </message>
    <message>
        <source>Material</source>
        <translation>Materiell</translation>
    </message>
    <message>
        <source>Material...</source>
        <translation>Materiell...</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Materiell</translation>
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
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Meters</source>
        <translation>Meter</translation>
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
        <source>Missing Autoincrement Index (Repaired)</source>
        <translation>Manglende autoincrement-indeks (reparert)</translation>
    </message>
    <message>
        <source>Missing Autoincrement Index (Unchangeable)</source>
        <translation>Manglende autoincrement-indeks (kan ikke endres)</translation>
    </message>
    <message>
        <source>Missing Layout or Reportdrawing property</source>
        <translation>Layout eller rapporttegning mangler</translation>
    </message>
    <message>
        <source>Mobile phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Mobilephone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelldata:</translation>
    </message>
    <message>
        <source>Model data</source>
        <translation>Modelldata</translation>
    </message>
    <message>
        <source>Modify - The file can be modified in PDF-writable software.</source>
        <translation>Endre - Filen kan endres i programvare som kan skrive PDF.</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Man</translation>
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
        <translation>Mer...</translation>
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
        <translation>Flytt ned</translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation>Flytt foran tegningen</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation>Flytt opp</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytting av objekt(er)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation>Flervalg</translation>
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
        <translation>NIR-hygieneprofiler og romstatusinfo</translation>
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
        <translation>NIR primærprofil</translation>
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
        <translation>NIR sekundærprofil</translation>
    </message>
    <message>
        <source>NIR Tertiary Profile</source>
        <translation>NIR tertiærprofil</translation>
    </message>
    <message>
        <source>NIR hygiene profile</source>
        <translation>NIR-hygieneprofil</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>NEI</translation>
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
        <translation>Navn på rapport</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Navn</source>
        <translation>Navn</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblå</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Ny</translation>
    </message>
    <message>
        <source>New Data Imported</source>
        <translation>Nye data importert</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Ny database</translation>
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
        <source>New Sub</source>
        <translation>Ny under</translation>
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
        <source>New start</source>
        <translation>Ny start</translation>
    </message>
    <message>
        <source>New user information</source>
        <translation>Opplysninger om ny bruker</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Neste</translation>
    </message>
    <message>
        <source>Next %1</source>
        <translation>Neste %1</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Neste nivå</translation>
    </message>
    <message>
        <source>Next level    [SHIFT+] Previous selected next level item  (%1)</source>
        <translation>Neste nivå    [SHIFT+] Tidligere valgt element på neste nivå  (%1)</translation>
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
        <translation>Nei</translation>
    </message>
    <message>
        <source>No Alignment</source>
        <translation>Ingen justering</translation>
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
        <translation>Ingen bilder</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>No drawing(s)</source>
        <translation>Ingen tegning(er)</translation>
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
        <source>No lazy user(s) were found</source>
        <translation>Ingen inaktive brukere ble funnet</translation>
    </message>
    <message>
        <source>No plantype</source>
        <translation>Ingen plantype</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation>Ingen rom kunne lages: velg i treet nivået rommene skal ligge under.</translation>
    </message>
    <message>
        <source>No. of windows</source>
        <translation>Antall vinduer</translation>
    </message>
    <message>
        <source>Non Specific Text Info</source>
        <translation>Ikke-spesifikk tekstinfo</translation>
    </message>
    <message>
        <source>Non-Grouped Rooms</source>
        <translation>Ikke-grupperte rom</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Nordich short date</source>
        <translation>Nordisk kort dato</translation>
    </message>
    <message>
        <source>Norm</source>
        <translation>Norm</translation>
    </message>
    <message>
        <source>Norm Time</source>
        <translation>Normtid</translation>
    </message>
    <message>
        <source>Norm time</source>
        <translation>Normtid</translation>
    </message>
    <message>
        <source>Norm.</source>
        <translation>Norm.</translation>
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
        <translation>Normalt møblert</translation>
    </message>
    <message>
        <source>Normal met.</source>
        <translation>Normal met.</translation>
    </message>
    <message>
        <source>Normal panes</source>
        <translation>Normale ruter</translation>
    </message>
    <message>
        <source>Normal size windowspanes</source>
        <translation>Normale vindusruter</translation>
    </message>
    <message>
        <source>Normal-1</source>
        <translation>Normal-1</translation>
    </message>
    <message>
        <source>Normal-2</source>
        <translation>Normal-2</translation>
    </message>
    <message>
        <source>Norwegian long date</source>
        <translation>Norsk lang dato</translation>
    </message>
    <message>
        <source>Norwegian short date</source>
        <translation>Norsk kort dato</translation>
    </message>
    <message>
        <source>Not Available</source>
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>Not Inspected</source>
        <translation>Ikke inspisert</translation>
    </message>
    <message>
        <source>Not Started</source>
        <translation>Ikke startet</translation>
    </message>
    <message>
        <source>Not Started, Canceled</source>
        <translation>Ikke startet, avbrutt</translation>
    </message>
    <message>
        <source>Not a cell: %1</source>
        <translation>Ikke en celle: %1</translation>
    </message>
    <message>
        <source>Not all commands were succesfully accomplised.</source>
        <translation>Ikke alle kommandoer ble utført.</translation>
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
        <source>Not drawn</source>
        <translation>Ikke tegnet</translation>
    </message>
    <message>
        <source>Not present</source>
        <translation>Finnes ikke</translation>
    </message>
    <message>
        <source>Not rounded</source>
        <translation>Ikke avrundet</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Vises ikke</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>NoteField</source>
        <translation>Notatfelt</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Nothing</source>
        <translation>Ingenting</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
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
        <source>OUTDOOR</source>
        <translation>UTENDØRS</translation>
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
        <translation>Objekt / metode</translation>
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
        <source>Object details</source>
        <translation>Objektdetaljer</translation>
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
        <source>Object-/worktype</source>
        <translation>Objekt-/arbeidstype</translation>
    </message>
    <message>
        <source>Object-/worktype:</source>
        <translation>Objekt-/arbeidstype:</translation>
    </message>
    <message>
        <source>Object-based data representation.</source>
        <translation>Objektbasert datavisning.</translation>
    </message>
    <message>
        <source>ObjectType ID between objects and objectsets.</source>
        <translation>Objekttype-ID mellom objekter og objektsett.</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekter</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>On</source>
        <translation>På</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Én om gangen (ikke samtidig)</translation>
    </message>
    <message>
        <source>One or more plantypes have endcalc corrections factors added.&#13;
Therefore, this calculation will not result in any useful time and cost data.&#13;
You can still start this recalculation by pressing the [START]-button again,&#13;
but please be aware of the variation of the result.&#13;
&#13;
Press the [START]-button again to start the recalculation.</source>
        <translation>Én eller flere plantyper har fått lagt til korreksjonsfaktorer fra sluttberegningen.&#13;
Derfor gir denne beregningen ingen brukbare data om tid og kostnad.&#13;
Du kan fortsatt starte omberegningen ved å trykke på [START]-knappen igjen,&#13;
men vær oppmerksom på at resultatet kan variere.&#13;
&#13;
Trykk på [START]-knappen igjen for å starte omberegningen.</translation>
    </message>
    <message>
        <source>Online</source>
        <translation>Pålogget</translation>
    </message>
    <message>
        <source>Only With Time</source>
        <translation>Kun med tid</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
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
        <source>Open selected database</source>
        <translation>Åpne valgt database</translation>
    </message>
    <message>
        <source>Opens the Print Preview window</source>
        <translation>Åpner vinduet Forhåndsvisning</translation>
    </message>
    <message>
        <source>Operation 'Find lazy users' were terminatet.</source>
        <translation>Handlingen 'Finn inaktive brukere' ble avbrutt.</translation>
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
        <translation>Opprettet</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativer</translation>
    </message>
    <message>
        <source>Orig.</source>
        <translation>Oppr.</translation>
    </message>
    <message>
        <source>Originally based on time</source>
        <translation>Opprinnelig basert på tid</translation>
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
        <translation>Andre parametere</translation>
    </message>
    <message>
        <source>Other Scale</source>
        <translation>Annen målestokk</translation>
    </message>
    <message>
        <source>Other Wk.1</source>
        <translation>Annet arb.1</translation>
    </message>
    <message>
        <source>Other Wk.2</source>
        <translation>Annet arb.2</translation>
    </message>
    <message>
        <source>Other Wk.3</source>
        <translation>Annet arb.3</translation>
    </message>
    <message>
        <source>Other connection factors</source>
        <translation>Andre tilknytningsfaktorer</translation>
    </message>
    <message>
        <source>Other customers settings</source>
        <translation>Andre kunders innstillinger</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andre funksjoner</translation>
    </message>
    <message>
        <source>Other limitations</source>
        <translation>Andre begrensninger</translation>
    </message>
    <message>
        <source>Other met.</source>
        <translation>Andre met.</translation>
    </message>
    <message>
        <source>Other work, t.1</source>
        <translation>Annet arbeid, t.1</translation>
    </message>
    <message>
        <source>Other work, t.2</source>
        <translation>Annet arbeid, t.2</translation>
    </message>
    <message>
        <source>Other work, t.3</source>
        <translation>Annet arbeid, t.3</translation>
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
        <source>Out</source>
        <translation>Ute</translation>
    </message>
    <message>
        <source>Out.</source>
        <translation>Ute</translation>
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
        <translation>Utenfor (ikke mellom)</translation>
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
        <source>Own time/costs</source>
        <translation>Egen tid/kostnader</translation>
    </message>
    <message>
        <source>Own time:</source>
        <translation>Egen tid:</translation>
    </message>
    <message>
        <source>Own:</source>
        <translation>Egen:</translation>
    </message>
    <message>
        <source>P%1</source>
        <translation>P%1</translation>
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
        <source>PT</source>
        <translation>PT</translation>
    </message>
    <message>
        <source>Pack</source>
        <translation>Pakk</translation>
    </message>
    <message>
        <source>Pack database tabels and remove old indexes</source>
        <translation>Pakk databasetabeller og fjern gamle indekser</translation>
    </message>
    <message>
        <source>Pack the marked database</source>
        <translation>Pakk den merkede databasen</translation>
    </message>
    <message>
        <source>Packing tables and updating indexes</source>
        <translation>Pakker tabeller og oppdaterer indekser</translation>
    </message>
    <message>
        <source>Pane(L)</source>
        <translation>Rute(L)</translation>
    </message>
    <message>
        <source>Pane(M)</source>
        <translation>Rute(M)</translation>
    </message>
    <message>
        <source>Pane(S)</source>
        <translation>Rute(S)</translation>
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
        <source>Parameter texts and values</source>
        <translation>Parametertekster og -verdier</translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation>Paritet</translation>
    </message>
    <message>
        <source>Partly assigned to workplans.</source>
        <translation>Delvis tildelt arbeidsplaner.</translation>
    </message>
    <message>
        <source>Partly free workplan tasks.</source>
        <translation>Delvis ledige arbeidsplanoppgaver.</translation>
    </message>
    <message>
        <source>Partly planned tasks.</source>
        <translation>Delvis planlagte oppgaver.</translation>
    </message>
    <message>
        <source>Partly selected tasks.</source>
        <translation>Delvis valgte oppgaver.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passord</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lim inn</translation>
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
        <source>Per.1,2+Spring</source>
        <translation>Per.1,2+hovedr.</translation>
    </message>
    <message>
        <source>Percent</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prosent</translation>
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
        <source>Period 1 alternative program id</source>
        <translation>Periode 1, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 1 alternative program name</source>
        <translation>Periode 1, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 1 average daily cost basis</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily cost total</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily cost trim</source>
        <translation>Periode 1, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 1 average daily time basis</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 1 average daily time total</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 1 average daily time trim</source>
        <translation>Periode 1, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 id</source>
        <translation>Periode 1, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 1 name</source>
        <translation>Periode 1, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 id</source>
        <translation>Periode 1, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 1 normal methode 2 name</source>
        <translation>Periode 1, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 1 program Code</source>
        <translation>Periode 1, programkode</translation>
    </message>
    <message>
        <source>Period 1 program id</source>
        <translation>Periode 1, program, id</translation>
    </message>
    <message>
        <source>Period 1 program name</source>
        <translation>Periode 1, program, navn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 id</source>
        <translation>Periode 1, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 1 name</source>
        <translation>Periode 1, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 id</source>
        <translation>Periode 1, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 1 thorough methode 2 name</source>
        <translation>Periode 1, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 1 trim</source>
        <translation>Periode 1 trim</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 id</source>
        <translation>Periode 1, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 1 name</source>
        <translation>Periode 1, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 id</source>
        <translation>Periode 1, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 1 trim methode 2 name</source>
        <translation>Periode 1, trimmetode 2, navn</translation>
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
        <source>Period 2 alternative program id</source>
        <translation>Periode 2, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 2 alternative program name</source>
        <translation>Periode 2, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 2 average daily cost basis</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily cost total</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily cost trim</source>
        <translation>Periode 2, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 2 average daily time basis</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 2 average daily time total</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 2 average daily time trim</source>
        <translation>Periode 2, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 id</source>
        <translation>Periode 2, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 1 name</source>
        <translation>Periode 2, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 id</source>
        <translation>Periode 2, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 2 normal methode 2 name</source>
        <translation>Periode 2, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 2 program Code</source>
        <translation>Periode 2, programkode</translation>
    </message>
    <message>
        <source>Period 2 program id</source>
        <translation>Periode 2, program, id</translation>
    </message>
    <message>
        <source>Period 2 program name</source>
        <translation>Periode 2, program, navn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 id</source>
        <translation>Periode 2, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 1 name</source>
        <translation>Periode 2, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 id</source>
        <translation>Periode 2, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 2 thorough methode 2 name</source>
        <translation>Periode 2, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 2 trim</source>
        <translation>Periode 2 trim</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 id</source>
        <translation>Periode 2, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 1 name</source>
        <translation>Periode 2, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 id</source>
        <translation>Periode 2, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 2 trim methode 2 name</source>
        <translation>Periode 2, trimmetode 2, navn</translation>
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
        <source>Period 3 alternative program id</source>
        <translation>Periode 3, alternativt program, id</translation>
    </message>
    <message>
        <source>Period 3 alternative program name</source>
        <translation>Periode 3, alternativt program, navn</translation>
    </message>
    <message>
        <source>Period 3 average daily cost basis</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily cost total</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily cost trim</source>
        <translation>Periode 3, gjennomsnittlig daglig kostnad, trim</translation>
    </message>
    <message>
        <source>Period 3 average daily time basis</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, basis</translation>
    </message>
    <message>
        <source>Period 3 average daily time total</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, totalt</translation>
    </message>
    <message>
        <source>Period 3 average daily time trim</source>
        <translation>Periode 3, gjennomsnittlig daglig tid, trim</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 id</source>
        <translation>Periode 3, normal metode 1, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 1 name</source>
        <translation>Periode 3, normal metode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 id</source>
        <translation>Periode 3, normal metode 2, id</translation>
    </message>
    <message>
        <source>Period 3 normal methode 2 name</source>
        <translation>Periode 3, normal metode 2, navn</translation>
    </message>
    <message>
        <source>Period 3 program Code</source>
        <translation>Periode 3, programkode</translation>
    </message>
    <message>
        <source>Period 3 program id</source>
        <translation>Periode 3, program, id</translation>
    </message>
    <message>
        <source>Period 3 program name</source>
        <translation>Periode 3, program, navn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 id</source>
        <translation>Periode 3, grundig metode 1, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 1 name</source>
        <translation>Periode 3, grundig metode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 id</source>
        <translation>Periode 3, grundig metode 2, id</translation>
    </message>
    <message>
        <source>Period 3 thorough methode 2 name</source>
        <translation>Periode 3, grundig metode 2, navn</translation>
    </message>
    <message>
        <source>Period 3 trim</source>
        <translation>Periode 3 trim</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 id</source>
        <translation>Periode 3, trimmetode 1, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 1 name</source>
        <translation>Periode 3, trimmetode 1, navn</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 id</source>
        <translation>Periode 3, trimmetode 2, id</translation>
    </message>
    <message>
        <source>Period 3 trim methode 2 name</source>
        <translation>Periode 3, trimmetode 2, navn</translation>
    </message>
    <message>
        <source>Period 3, trim</source>
        <translation>Periode 3, trim</translation>
    </message>
    <message>
        <source>Period Of Validity</source>
        <translation>Gyldighetsperiode</translation>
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
        <translation>Periodedefinisjon</translation>
    </message>
    <message>
        <source>Period factor</source>
        <translation>Periodefaktor</translation>
    </message>
    <message>
        <source>Period length</source>
        <translation>Periodelengde</translation>
    </message>
    <message>
        <source>Period type</source>
        <translation>Periodetype</translation>
    </message>
    <message>
        <source>Periode</source>
        <translation>Periode</translation>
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
        <source>Periodic 1 average daily cost</source>
        <translation>Periodisk 1, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 1 average daily time</source>
        <translation>Periodisk 1, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 1 met.</source>
        <translation>Periodisk 1 met.</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 id</source>
        <translation>Periodisk 1, metode 1, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 1 name</source>
        <translation>Periodisk 1, metode 1, navn</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 id</source>
        <translation>Periodisk 1, metode 2, id</translation>
    </message>
    <message>
        <source>Periodic 1 methode 2 name</source>
        <translation>Periodisk 1, metode 2, navn</translation>
    </message>
    <message>
        <source>Periodic 1, 2 &amp;&amp; Spring Cleaning</source>
        <translation>Periodisk 1, 2 &amp;&amp; hovedrengjøring</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2 average daily cost</source>
        <translation>Periodisk 2, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Periodic 2 average daily time</source>
        <translation>Periodisk 2, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Periodic 2 met.</source>
        <translation>Periodisk 2 met.</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 id</source>
        <translation>Periodisk 2, metode 1, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 1 name</source>
        <translation>Periodisk 2, metode 1, navn</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 id</source>
        <translation>Periodisk 2, metode 2, id</translation>
    </message>
    <message>
        <source>Periodic 2 methode 2 name</source>
        <translation>Periodisk 2, metode 2, navn</translation>
    </message>
    <message>
        <source>Periodic Cleaning 1</source>
        <translation>Periodisk rengjøring 1</translation>
    </message>
    <message>
        <source>Periodic Cleaning 2</source>
        <translation>Periodisk rengjøring 2</translation>
    </message>
    <message>
        <source>Periodic and spring cleaning rounds per year</source>
        <translation>Runder per år for periodisk rengjøring og hovedrengjøring</translation>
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
        <source>Pers. %-supp.</source>
        <translation>Pers. %-tillegg</translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personale</translation>
    </message>
    <message>
        <source>Personnel/Groups</source>
        <translation>Personale/grupper</translation>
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
        <source>Pgm</source>
        <translation>Pgm</translation>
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
        <source>Physical Memory Available to Windows:</source>
        <translation>Fysisk minne tilgjengelig for Windows:</translation>
    </message>
    <message>
        <source>Physical Memory:</source>
        <translation>Fysisk minne:</translation>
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
        <source>Pl.</source>
        <translation>Pl.</translation>
    </message>
    <message>
        <source>Placed first (before grouped rooms)</source>
        <translation>Plassert først (før grupperte rom)</translation>
    </message>
    <message>
        <source>Placed last (after grouped rooms)</source>
        <translation>Plassert sist (etter grupperte rom)</translation>
    </message>
    <message>
        <source>Plan ID</source>
        <translation>Plan-ID</translation>
    </message>
    <message>
        <source>Plan Type %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Plan type</source>
        <translation>Plantype</translation>
    </message>
    <message>
        <source>Plan type names</source>
        <translation>Plantypenavn</translation>
    </message>
    <message>
        <source>Plan types</source>
        <translation>Plantyper</translation>
    </message>
    <message>
        <source>Planned tasks.</source>
        <translation>Planlagte oppgaver.</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planlegging</translation>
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
        <source>Plantype:</source>
        <translation>Plantype:</translation>
    </message>
    <message>
        <source>Plantypes: 	%1</source>
        <translation>Plantyper: 	%1</translation>
    </message>
    <message>
        <source>Please Enter And Verify Password</source>
        <translation>Angi og bekreft passordet</translation>
    </message>
    <message>
        <source>Please Enter Current Password</source>
        <translation>Angi det nåværende passordet</translation>
    </message>
    <message>
        <source>Please be aware that you have selected customers that uses different basissets and because most search items (basismodels, serviceprofiles etc.) uses id as a criteria, these may conflict with each other!</source>
        <translation>Merk at du har valgt kunder som bruker ulike basissett, og fordi de fleste søkeelementer (basismodeller, serviceprofiler osv.) bruker id som kriterium, kan de komme i konflikt med hverandre!</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation>Angi den "virkelige" størrelsen på en del av nivågrafikken,&#13;
og pek den deretter ut på skjermen (venstre/høyre eller topp/bunn)</translation>
    </message>
    <message>
        <source>Please input the direct path for a database:</source>
        <translation>Angi den direkte banen til en database:</translation>
    </message>
    <message>
        <source>Please note that one or more of the selected customers has one or more active endcalculation factors.</source>
        <translation>Merk at én eller flere av de valgte kundene har én eller flere aktive sluttberegningsfaktorer.</translation>
    </message>
    <message>
        <source>Please note that the selected customer has one or more active endcalculation factors.   Click here to enter "End Calculation".</source>
        <translation>Merk at den valgte kunden har én eller flere aktive sluttberegningsfaktorer.   Klikk her for å åpne "Sluttberegning".</translation>
    </message>
    <message>
        <source>Please note that these changes are global and will affect other Workplans, Rooms, Basis Models and the data that uses these...</source>
        <translation>Merk at disse endringene er globale og påvirker andre arbeidsplaner, rom, basismodeller og dataene som bruker dem...</translation>
    </message>
    <message>
        <source>Please press the "Repair" button to repair the selected database with your selected options.</source>
        <translation>Trykk på knappen "Reparer" for å reparere den valgte databasen med de valgte alternativene.</translation>
    </message>
    <message>
        <source>Please read the result of the repair in this log</source>
        <translation>Les resultatet av reparasjonen i denne loggen</translation>
    </message>
    <message>
        <source>Please reduce the amount to be able to select additional information.</source>
        <translation>Reduser antallet for å kunne velge mer informasjon.</translation>
    </message>
    <message>
        <source>Please select a valid database path.</source>
        <translation>Velg en gyldig databasebane.</translation>
    </message>
    <message>
        <source>Please select either a user database or a customer database.</source>
        <translation>Velg enten en brukerdatabase eller en kundedatabase.</translation>
    </message>
    <message>
        <source>Please select one or more options, that should be checked/corrected during the repair of the customer database.</source>
        <translation>Velg ett eller flere alternativer som skal kontrolleres/rettes under reparasjonen av kundedatabasen.</translation>
    </message>
    <message>
        <source>Please wait, while loading
and expanding data.</source>
        <translation>Vent mens data
lastes inn og utvides.</translation>
    </message>
    <message>
        <source>Please wait... counting...</source>
        <translation>Vent litt... teller...</translation>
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
        <source>Post Adress</source>
        <translation>Postadresse</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Finnes</translation>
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
        <source>Preview...</source>
        <translation>Forhåndsvis...</translation>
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
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print ...</source>
        <translation>Skriv ut ...</translation>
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
        <source>Print...</source>
        <translation>Skriv ut...</translation>
    </message>
    <message>
        <source>Printable - It is possible to print the PDF-file.</source>
        <translation>Utskrivbar - PDF-filen kan skrives ut.</translation>
    </message>
    <message>
        <source>Printed Before Inspection</source>
        <translation>Skrevet ut før inspeksjon</translation>
    </message>
    <message>
        <source>Printed Inspection Result</source>
        <translation>Inspeksjonsresultat skrevet ut</translation>
    </message>
    <message>
        <source>Printed using Kalvora, ver. # from Brinlow</source>
        <translation>Skrevet ut med Kalvora, ver. # fra Brinlow</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Skriveroppsett</translation>
    </message>
    <message>
        <source>Prints drawings</source>
        <translation>Skriver ut tegninger</translation>
    </message>
    <message>
        <source>Prioritized code, actual period</source>
        <translation>Prioritert kode, aktuell periode</translation>
    </message>
    <message>
        <source>Prioritized code, period 1</source>
        <translation>Prioritert kode, periode 1</translation>
    </message>
    <message>
        <source>Prioritized code, period 2</source>
        <translation>Prioritert kode, periode 2</translation>
    </message>
    <message>
        <source>Prioritized code, period 3</source>
        <translation>Prioritert kode, periode 3</translation>
    </message>
    <message>
        <source>Prioritizing Task(s)</source>
        <translation>Prioritering av oppgave(r)</translation>
    </message>
    <message>
        <source>Priority 1 Task</source>
        <translation>Prioritet 1-oppgave</translation>
    </message>
    <message>
        <source>Priority 2 Task</source>
        <translation>Prioritet 2-oppgave</translation>
    </message>
    <message>
        <source>Priority 3 Task</source>
        <translation>Prioritet 3-oppgave</translation>
    </message>
    <message>
        <source>Problems with the current selected database path.</source>
        <translation>Problemer med den valgte databasebanen.</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation>Prosent</translation>
    </message>
    <message>
        <source>Prod.Avg.</source>
        <translation>Prod.snitt</translation>
    </message>
    <message>
        <source>Product Version: </source>
        <translation>Produktversjon: </translation>
    </message>
    <message>
        <source>Product.</source>
        <translation>Produkt.</translation>
    </message>
    <message>
        <source>Production</source>
        <translation>Produksjon</translation>
    </message>
    <message>
        <source>Production area</source>
        <translation>Produksjonsareal</translation>
    </message>
    <message>
        <source>Production, m²/hour</source>
        <translation>Produksjon, m²/time</translation>
    </message>
    <message>
        <source>Production, m²/hour (average daily)</source>
        <translation>Produksjon, m²/time (daglig snitt)</translation>
    </message>
    <message>
        <source>Prof.</source>
        <translation>Prof.</translation>
    </message>
    <message>
        <source>Professional</source>
        <translation>Profesjonell</translation>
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
        <source>Program key</source>
        <translation>Programnøkkel</translation>
    </message>
    <message>
        <source>Program key - Period length: %1</source>
        <translation>Programnøkkel - periodelengde: %1</translation>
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
        <translation>Egenskapsoppsett</translation>
    </message>
    <message>
        <source>Property layout too large</source>
        <translation>Egenskapsoppsettet er for stort</translation>
    </message>
    <message>
        <source>Property list</source>
        <translation>Egenskapsliste</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lilla</translation>
    </message>
    <message>
        <source>Qual.Insp.</source>
        <translation>Kval.insp.</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalitet</translation>
    </message>
    <message>
        <source>Quality Inspection:</source>
        <translation>Kvalitetsinspeksjon:</translation>
    </message>
    <message>
        <source>Quality Level</source>
        <translation>Kvalitetsnivå</translation>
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
        <source>Quality inspec.</source>
        <translation>Kvalitetsinsp.</translation>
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
        <source>Quality profile id</source>
        <translation>Kvalitetsprofil-id</translation>
    </message>
    <message>
        <source>Quality profile name</source>
        <translation>Kvalitetsprofilnavn</translation>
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
        <source>Read</source>
        <translation>Les</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Les/skriv</translation>
    </message>
    <message>
        <source>Reading ... %1</source>
        <translation>Leser ... %1</translation>
    </message>
    <message>
        <source>Rebuild was not successful.</source>
        <translation>Gjenoppbyggingen mislyktes.</translation>
    </message>
    <message>
        <source>Rebuild was successful.</source>
        <translation>Gjenoppbyggingen var vellykket.</translation>
    </message>
    <message>
        <source>Rebuild:</source>
        <translation>Gjenoppbygging:</translation>
    </message>
    <message>
        <source>Rebuilding</source>
        <translation>Bygger opp på nytt</translation>
    </message>
    <message>
        <source>Recalc/calibrate several times to make a precise calculation, keeping current values on locked levels.</source>
        <translation>Beregn på nytt/kalibrer flere ganger for en presis beregning og behold gjeldende verdier på låste nivåer.</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation>Beregn på nytt</translation>
    </message>
    <message>
        <source>Recalculate   (%1  %2)</source>
        <translation>Beregn på nytt   (%1  %2)</translation>
    </message>
    <message>
        <source>Recalculate (%1 Customers)</source>
        <translation>Beregn på nytt (%1 kunder)</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2</source>
        <translation>Beregn kunde %1/%2 på nytt</translation>
    </message>
    <message>
        <source>Recalculate customer %1/%2 - SKIPPED (Due to non selected plantype)</source>
        <translation>Beregn kunde %1/%2 på nytt - HOPPET OVER (ingen plantype valgt)</translation>
    </message>
    <message>
        <source>Recalculate level on assign/unassign</source>
        <translation>Beregn nivå på nytt ved tildeling/fjerning</translation>
    </message>
    <message>
        <source>Recalculating 	%1: %2</source>
        <translation>Beregner på nytt 	%1: %2</translation>
    </message>
    <message>
        <source>Recalculating %1: %2</source>
        <translation>Beregner på nytt %1: %2</translation>
    </message>
    <message>
        <source>Recalculation loop finished (%1)</source>
        <translation>Omberegningssløyfe fullført (%1)</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation>Fremdriftsinfo for omberegning</translation>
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
        <source>Recently selected customer databases</source>
        <translation>Sist valgte kundedatabaser</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rød</translation>
    </message>
    <message>
        <source>Reduced</source>
        <translation>Redusert</translation>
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
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Reintroduce originally endcalculated time for new recalculation.</source>
        <translation>Gjeninnfør den opprinnelig sluttberegnede tiden for en ny omberegning.</translation>
    </message>
    <message>
        <source>Reject room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rejected</source>
        <translation>Avvist</translation>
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
        <source>Reload data</source>
        <translation>Last inn data på nytt</translation>
    </message>
    <message>
        <source>Reload default values for this option-sheet.</source>
        <translation>Last inn standardverdiene for dette innstillingsarket på nytt.</translation>
    </message>
    <message>
        <source>Reload salery related costs on unlocked cost values.</source>
        <translation>Last inn lønnsrelaterte kostnader på ulåste kostnadsverdier på nytt.</translation>
    </message>
    <message>
        <source>Remain.</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>Remark 1</source>
        <translation>Merknad 1</translation>
    </message>
    <message>
        <source>Remark 2</source>
        <translation>Merknad 2</translation>
    </message>
    <message>
        <source>Remarks/Comments</source>
        <translation>Merknader/kommentarer</translation>
    </message>
    <message>
        <source>Remember Password</source>
        <translation>Husk passord</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Fjern</translation>
    </message>
    <message>
        <source>Remove corrupt department owner identifications</source>
        <translation>Fjern skadde eier-ID-er for avdelinger</translation>
    </message>
    <message>
        <source>Remove corrupt leveldepartments and connections</source>
        <translation>Fjern skadde nivåavdelinger og koblinger</translation>
    </message>
    <message>
        <source>Remove corrupt levels</source>
        <translation>Fjern skadde nivåer</translation>
    </message>
    <message>
        <source>Remove corrupt work plans and connections</source>
        <translation>Fjern skadde arbeidsplaner og koblinger</translation>
    </message>
    <message>
        <source>Remove grid of the selected type from the rooms clicked on by the brush.</source>
        <translation>Fjern rutenett av den valgte typen fra rommene det klikkes på med penselen.</translation>
    </message>
    <message>
        <source>Remove mark result field</source>
        <translation>Fjern merking som resultatfelt</translation>
    </message>
    <message>
        <source>Remove selection of specific workplans.</source>
        <translation>Fjern utvalget av bestemte arbeidsplaner.</translation>
    </message>
    <message>
        <source>Removing corrupted levels from db</source>
        <translation>Fjerner skadde nivåer fra databasen</translation>
    </message>
    <message>
        <source>Removing plan link to Level sum</source>
        <translation>Fjerner planens kobling til nivåsummen</translation>
    </message>
    <message>
        <source>Reopened for input</source>
        <translation>Gjenåpnet for inntasting</translation>
    </message>
    <message>
        <source>Repair</source>
        <translation>Reparer</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations</source>
        <translation>Reparer basismodellens gulvrelasjoner</translation>
    </message>
    <message>
        <source>Repair basismodel floor relations    (This option is time-consuming)</source>
        <translation>Reparer basismodellens gulvrelasjoner    (dette alternativet er tidkrevende)</translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparasjonen er fullført</translation>
    </message>
    <message>
        <source>Repair customer database  (Registered customer data)</source>
        <translation>Reparer kundedatabase  (registrerte kundedata)</translation>
    </message>
    <message>
        <source>Repair finished</source>
        <translation>Reparasjonen er ferdig</translation>
    </message>
    <message>
        <source>Repair object and objectset relations</source>
        <translation>Reparer relasjoner mellom objekter og objektsett</translation>
    </message>
    <message>
        <source>Repair objects and objectsets relation</source>
        <translation>Reparer relasjonen mellom objekter og objektsett</translation>
    </message>
    <message>
        <source>Repair room floor relations</source>
        <translation>Reparer rommenes gulvrelasjoner</translation>
    </message>
    <message>
        <source>Repair user database</source>
        <translation>Reparer brukerdatabase</translation>
    </message>
    <message>
        <source>Repaired AutoInc index</source>
        <translation>Reparert autoinc-indeks</translation>
    </message>
    <message>
        <source>Repairing</source>
        <translation>Reparerer</translation>
    </message>
    <message>
        <source>Repairing, please wait...</source>
        <translation>Reparerer, vent litt...</translation>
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
        <source>Report Layouts:</source>
        <translation>Rapportoppsett:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation>Rapportnavn</translation>
    </message>
    <message>
        <source>Report layouts</source>
        <translation>Rapportoppsett</translation>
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
        <translation>Tilbakestill</translation>
    </message>
    <message>
        <source>Reset "Kalvora" Main Form Placement</source>
        <translation>Tilbakestill plasseringen av "Kalvora"s hovedvindu</translation>
    </message>
    <message>
        <source>Reset Password</source>
        <translation>Tilbakestill passord</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation>Tilbakestill farger til DXF</translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Tilbakestill passord</translation>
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
        <translation>Resultat</translation>
    </message>
    <message>
        <source>Result field</source>
        <translation>Resultatfelt</translation>
    </message>
    <message>
        <source>Result field...</source>
        <translation>Resultatfelt...</translation>
    </message>
    <message>
        <source>Result fields</source>
        <translation>Resultatfelt</translation>
    </message>
    <message>
        <source>Result:</source>
        <translation>Resultat:</translation>
    </message>
    <message>
        <source>Results from Kalvora's Data Repair Tool</source>
        <translation>Resultater fra Kalvoras datareparasjonsverktøy</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Gjennomgått</translation>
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
        <source>Right</source>
        <translation>Høyre</translation>
    </message>
    <message>
        <source>Right button</source>
        <translation>Høyre knapp</translation>
    </message>
    <message>
        <source>Right justify</source>
        <translation>Høyrejuster</translation>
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
        <source>Room Categories (Basis Models)</source>
        <translation>Romkategorier (basismodeller)</translation>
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
        <source>Room Grouping/Sorting</source>
        <translation>Gruppering/sortering av rom</translation>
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
        <source>Room Part</source>
        <translation>Romdel</translation>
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
        <source>Room amount</source>
        <translation>Antall rom</translation>
    </message>
    <message>
        <source>Room amount w/time</source>
        <translation>Antall rom m/tid</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation>Tekster på romtegninger</translation>
    </message>
    <message>
        <source>Room group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Room group factor</source>
        <translation>Romgruppefaktor</translation>
    </message>
    <message>
        <source>Room groups</source>
        <translation>Romgrupper</translation>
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
        <source>Room part</source>
        <translation>Romdel</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation>Romtekster</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rom</translation>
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
        <translation>Rom+</translation>
    </message>
    <message>
        <source>Rotate cleaningdays left</source>
        <translation>Roter rengjøringsdager mot venstre</translation>
    </message>
    <message>
        <source>Rotate cleaningdays right</source>
        <translation>Roter rengjøringsdager mot høyre</translation>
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
        <source>Rotate thorough floor left</source>
        <translation>Roter grundig gulv mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor right</source>
        <translation>Roter grundig gulv mot høyre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory left</source>
        <translation>Roter grundig gulv/inventar mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough floor/inventory right</source>
        <translation>Roter grundig gulv/inventar mot høyre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory left</source>
        <translation>Roter grundig inventar mot venstre</translation>
    </message>
    <message>
        <source>Rotate thorough inventory right</source>
        <translation>Roter grundig inventar mot høyre</translation>
    </message>
    <message>
        <source>Rotated (not advisable)</source>
        <translation>Rotert (frarådes)</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotasjon</translation>
    </message>
    <message>
        <source>Round</source>
        <translation>Runde</translation>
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
        <translation>Rundenr. og navn for periode %1 (UKJENT)</translation>
    </message>
    <message>
        <source>Rounding</source>
        <translation>Avrunding</translation>
    </message>
    <message>
        <source>Row count</source>
        <translation>Antall rader</translation>
    </message>
    <message>
        <source>Row count...</source>
        <translation>Antall rader...</translation>
    </message>
    <message>
        <source>Row height</source>
        <translation>Radhøyde</translation>
    </message>
    <message>
        <source>Row height...</source>
        <translation>Radhøyde...</translation>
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
        <source>Run repair</source>
        <translation>Kjør reparasjon</translation>
    </message>
    <message>
        <source>Run selection</source>
        <translation>Kjør utvalg</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation>V&amp;elg alle</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation>S/K</translation>
    </message>
    <message>
        <source>SQL Database exchange (*.sde);;All files(*.*) (*)</source>
        <translation>SQL-databaseutveksling (*.sde);;Alle filer(*.*) (*)</translation>
    </message>
    <message>
        <source>SQL Server Authentication</source>
        <translation>SQL Server-godkjenning</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOPP !</translation>
    </message>
    <message>
        <source>SUM</source>
        <translation>SUM</translation>
    </message>
    <message>
        <source>SUPPLEMENTARY TIME</source>
        <translation>TILLEGGSTID</translation>
    </message>
    <message>
        <source>Salaries</source>
        <translation>Lønninger</translation>
    </message>
    <message>
        <source>Salary</source>
        <translation>Lønn</translation>
    </message>
    <message>
        <source>Salary...</source>
        <translation>Lønn...</translation>
    </message>
    <message>
        <source>Sample Taking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Lør</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Lørdag</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Lagre</translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Lagre   </translation>
    </message>
    <message>
        <source>Save Errors to file</source>
        <translation>Lagre feil til fil</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation>Lagre i hurtigref.</translation>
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
        <source>Save as system Sheet...</source>
        <translation>Lagre som systemark...</translation>
    </message>
    <message>
        <source>Save category informations.</source>
        <translation>Lagre kategoriopplysninger.</translation>
    </message>
    <message>
        <source>Save object</source>
        <translation>Lagre objekt</translation>
    </message>
    <message>
        <source>Save search list</source>
        <translation>Lagre søkeliste</translation>
    </message>
    <message>
        <source>Save search profile,
to either disc or
the quick search profile buttons.</source>
        <translation>Lagre søkeprofilen,
på disk eller
på knappene for hurtigsøkprofiler.</translation>
    </message>
    <message>
        <source>Save supplementary time informations.</source>
        <translation>Lagre opplysninger om tilleggstid.</translation>
    </message>
    <message>
        <source>Save to disc</source>
        <translation>Lagre på disk</translation>
    </message>
    <message>
        <source>Save to disk...</source>
        <translation>Lagre på disk...</translation>
    </message>
    <message>
        <source>Save to quick ref. %1</source>
        <translation>Lagre i hurtigref. %1</translation>
    </message>
    <message>
        <source>Save to view ref. %1</source>
        <translation>Lagre i visningsref. %1</translation>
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
        <translation>Søk</translation>
    </message>
    <message>
        <source>Search files (*.seh);;All files (*.*)</source>
        <translation>Søkefiler (*.seh);;Alle filer (*.*)</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.LCK files</source>
        <translation>Søk etter PDOXUSRS.LCK-filer</translation>
    </message>
    <message>
        <source>Search for PDOXUSRS.NET files</source>
        <translation>Søk etter PDOXUSRS.NET-filer</translation>
    </message>
    <message>
        <source>Search from</source>
        <translation>Søk fra</translation>
    </message>
    <message>
        <source>Search information</source>
        <translation>Søkeinformasjon</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation>Søkeliste</translation>
    </message>
    <message>
        <source>Search profile nested too deep</source>
        <translation>Søkeprofilen er nestet for dypt</translation>
    </message>
    <message>
        <source>Search profile too large</source>
        <translation>Søkeprofilen er for stor</translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søkeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation>Søkeverdien er ikke et tall</translation>
    </message>
    <message>
        <source>Searching for Lazy Users.....</source>
        <translation>Søker etter inaktive brukere.....</translation>
    </message>
    <message>
        <source>Sec.</source>
        <translation>Sek.</translation>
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
        <translation>Velg &amp;ingen</translation>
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
        <source>Select Workplan(s)</source>
        <translation>Velg arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Select a Paradox Database</source>
        <translation>Velg en Paradox-database</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation>Velg en målmappe</translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Velg en mappe for kundens dokumenter</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Velg en mappe for kundens bilder</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation>Velg et filnavnformat</translation>
    </message>
    <message>
        <source>Select a picture.</source>
        <translation>Velg et bilde.</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Velg alle</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workpart-time</source>
        <translation>Velg alle med ledig tid i arbeidsplanens arbeidsdeler</translation>
    </message>
    <message>
        <source>Select all with avalible workplan workparts</source>
        <translation>Velg alle med ledige arbeidsdeler i arbeidsplanen</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation>Velg en objekttype:</translation>
    </message>
    <message>
        <source>Select customer database</source>
        <translation>Velg kundedatabase</translation>
    </message>
    <message>
        <source>Select customer database location</source>
        <translation>Velg kundedatabasens plassering</translation>
    </message>
    <message>
        <source>Select database</source>
        <translation>Velg database</translation>
    </message>
    <message>
        <source>Select database connection</source>
        <translation>Velg databasetilkobling</translation>
    </message>
    <message>
        <source>Select options</source>
        <translation>Velg alternativer</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation>Velg søk</translation>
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
        <source>Select user database</source>
        <translation>Velg brukerdatabase</translation>
    </message>
    <message>
        <source>Select user database location</source>
        <translation>Velg brukerdatabasens plassering</translation>
    </message>
    <message>
        <source>Select workplan...</source>
        <translation>Velg arbeidsplan...</translation>
    </message>
    <message>
        <source>Select workplans</source>
        <translation>Velg arbeidsplaner</translation>
    </message>
    <message>
        <source>Selected Database:</source>
        <translation>Valgt database:</translation>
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
        <source>Selected tasks.</source>
        <translation>Valgte oppgaver.</translation>
    </message>
    <message>
        <source>Selected workplan</source>
        <translation>Valgt arbeidsplan</translation>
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
        <source>Send to Device Server</source>
        <translation>Sendt til enhetsserver</translation>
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
        <source>Service profile</source>
        <translation>Serviceprofil</translation>
    </message>
    <message>
        <source>Service profile Name</source>
        <translation>Serviceprofilnavn</translation>
    </message>
    <message>
        <source>Service profile id</source>
        <translation>Serviceprofil-id</translation>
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
        <translation>Sett alle faktorer til</translation>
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
        <source>Set Factor To</source>
        <translation>Sett faktor til</translation>
    </message>
    <message>
        <source>Set all freqs to avg. daily operations</source>
        <translation>Sett alle frekvenser til snitt daglige operasjoner</translation>
    </message>
    <message>
        <source>Set default values</source>
        <translation>Angi standardverdier</translation>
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
        <source>Set this time to all other days</source>
        <translation>Sett denne tiden på alle andre dager</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Settings...</source>
        <translation>Innstillinger...</translation>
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
        <translation>Ark</translation>
    </message>
    <message>
        <source>Sheets</source>
        <translation>Ark</translation>
    </message>
    <message>
        <source>Shift Rounds</source>
        <translation>Skiftrunder</translation>
    </message>
    <message>
        <source>Shift Work Rounds</source>
        <translation>Runder i skiftarbeid</translation>
    </message>
    <message>
        <source>Shift work</source>
        <translation>Skiftarbeid</translation>
    </message>
    <message>
        <source>Short Description</source>
        <translation>Kort beskrivelse</translation>
    </message>
    <message>
        <source>Short id</source>
        <translation>Kort id</translation>
    </message>
    <message>
        <source>Short name</source>
        <translation>Kortnavn</translation>
    </message>
    <message>
        <source>Short note</source>
        <translation>Kort notat</translation>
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
        <source>Show Classic Free Time Coloring</source>
        <translation>Vis klassisk fargelegging av ledig tid</translation>
    </message>
    <message>
        <source>Show Classic Room Time Representation</source>
        <translation>Vis klassisk visning av romtid</translation>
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
        <source>Show Related Images</source>
        <translation>Vis tilknyttede bilder</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation>Vis alle oppgaver</translation>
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
        <source>Show connected work-/objecttypes</source>
        <translation>Vis tilknyttede arbeids-/objekttyper</translation>
    </message>
    <message>
        <source>Show fixed/paid time</source>
        <translation>Vis fast/betalt tid</translation>
    </message>
    <message>
        <source>Show free/available time</source>
        <translation>Vis ledig/tilgjengelig tid</translation>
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
        <translation>Vis bare brukte oppgaver</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation>Vis synkroniseringsmappe</translation>
    </message>
    <message>
        <source>Show text as</source>
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show title</source>
        <translation>Vis tittel</translation>
    </message>
    <message>
        <source>Show trim round ID</source>
        <translation>Vis trimrunde-ID</translation>
    </message>
    <message>
        <source>Show trim text  (taken from customer settings)</source>
        <translation>Vis trimtekst  (fra kundens innstillinger)</translation>
    </message>
    <message>
        <source>Show used / all</source>
        <translation>Vis brukte / alle</translation>
    </message>
    <message>
        <source>Show used/planned time</source>
        <translation>Vis brukt/planlagt tid</translation>
    </message>
    <message>
        <source>Shown as average daily area and time.</source>
        <translation>Vises som gjennomsnittlig daglig areal og tid.</translation>
    </message>
    <message>
        <source>Shown as text</source>
        <translation>Vises som tekst</translation>
    </message>
    <message>
        <source>Shown as total daily area and time.</source>
        <translation>Vises som samlet daglig areal og tid.</translation>
    </message>
    <message>
        <source>Shown data:</source>
        <translation>Viste data:</translation>
    </message>
    <message>
        <source>Shown tasks</source>
        <translation>Viste oppgaver</translation>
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
(bruk [Shift]+knapp for å velge flere)</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Sølv</translation>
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
        <source>Skift fra nuværende plantype %1</source>
        <translation>Bytt fra nåværende plantype %1</translation>
    </message>
    <message>
        <source>Skift plantype</source>
        <translation>Bytt plantype</translation>
    </message>
    <message>
        <source>Small panes</source>
        <translation>Små ruter</translation>
    </message>
    <message>
        <source>Small size windowspanes</source>
        <translation>Små vindusruter</translation>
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
        <source>Space Group</source>
        <translation>Romgruppe</translation>
    </message>
    <message>
        <source>Space Part</source>
        <translation>Romdel</translation>
    </message>
    <message>
        <source>Spaces</source>
        <translation>Rom</translation>
    </message>
    <message>
        <source>Special</source>
        <translation>Spesiell</translation>
    </message>
    <message>
        <source>Special Functions</source>
        <translation>Spesialfunksjoner</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation>Spesiell stikkprøveplan (felles)</translation>
    </message>
    <message>
        <source>Special trim rounds</source>
        <translation>Spesielle trimrunder</translation>
    </message>
    <message>
        <source>Specific For %1</source>
        <translation>Bestemt for %1</translation>
    </message>
    <message>
        <source>Spr.Clean</source>
        <translation>Hovedr.</translation>
    </message>
    <message>
        <source>Spring</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring Cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring clean m.</source>
        <translation>Hovedrengjøring m.</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Spring cleaning average daily cost</source>
        <translation>Hovedrengjøring, gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Spring cleaning average daily time</source>
        <translation>Hovedrengjøring, gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Spring methode 1 id</source>
        <translation>Hovedrengjøring, metode 1, id</translation>
    </message>
    <message>
        <source>Spring methode 1 name</source>
        <translation>Hovedrengjøring, metode 1, navn</translation>
    </message>
    <message>
        <source>Spring methode 2 id</source>
        <translation>Hovedrengjøring, metode 2, id</translation>
    </message>
    <message>
        <source>Spring methode 2 name</source>
        <translation>Hovedrengjøring, metode 2, navn</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation>Standardmetode</translation>
    </message>
    <message>
        <source>Standard informations</source>
        <translation>Standardopplysninger</translation>
    </message>
    <message>
        <source>Standard rounded</source>
        <translation>Standard avrundet</translation>
    </message>
    <message>
        <source>Standard rounded (min.1)</source>
        <translation>Standard avrundet (min. 1)</translation>
    </message>
    <message>
        <source>Standard work on trim rounds</source>
        <translation>Standardarbeid på trimrunder</translation>
    </message>
    <message>
        <source>Standards</source>
        <translation>Standarder</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Starttid</translation>
    </message>
    <message>
        <source>Start calculation</source>
        <translation>Start beregning</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Startdato</translation>
    </message>
    <message>
        <source>Start recalculating</source>
        <translation>Start omberegning</translation>
    </message>
    <message>
        <source>Starting basismodel recalc.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting levels recalc.</source>
        <translation>Starter omberegning av nivåer.</translation>
    </message>
    <message>
        <source>Starting workplan recalc.</source>
        <translation>Starter omberegning av arbeidsplaner.</translation>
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
        <translation>Statistikk</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Std.</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation>Std.-skrifttype</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation>Stoppbiter</translation>
    </message>
    <message>
        <source>Stop calculation</source>
        <translation>Stopp beregning</translation>
    </message>
    <message>
        <source>Stop recalculating</source>
        <translation>Stopp omberegning</translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation>Stratifiseringsplan</translation>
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
        <translation>Sumdetaljer, totalt</translation>
    </message>
    <message>
        <source>Sum:</source>
        <translation>Sum:</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Søn</translation>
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
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Supervisor(s)</source>
        <translation>Arbeidsleder(e)</translation>
    </message>
    <message>
        <source>Supervisors</source>
        <translation>Arbeidsledere</translation>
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
        <source>Suppl. time</source>
        <translation>Tilleggstid</translation>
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
        <source>Swedich long date</source>
        <translation>Svensk lang dato</translation>
    </message>
    <message>
        <source>Swedich short date</source>
        <translation>Svensk kort dato</translation>
    </message>
    <message>
        <source>Switch between periods and time/cost.</source>
        <translation>Bytt mellom perioder og tid/kostnad.</translation>
    </message>
    <message>
        <source>Switch between periods.</source>
        <translation>Bytt mellom perioder.</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Sync action</source>
        <translation>Synkroniseringshandling</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformasjon...</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systeminnstillinger:</translation>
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
        <source>System settings</source>
        <translation>Systeminnstillinger</translation>
    </message>
    <message>
        <source>System sheet</source>
        <translation>Systemark</translation>
    </message>
    <message>
        <source>Table cannot be rebuilt.</source>
        <translation>Tabellen kan ikke bygges opp på nytt.</translation>
    </message>
    <message>
        <source>Table has no structural error.</source>
        <translation>Tabellen har ingen strukturfeil.</translation>
    </message>
    <message>
        <source>Table must be rebuild manually.</source>
        <translation>Tabellen må bygges opp på nytt manuelt.</translation>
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
        <translation>Hentet fra kundens innstillinger (arbeidstype).</translation>
    </message>
    <message>
        <source>Tasks partly selected by other workplans.</source>
        <translation>Oppgaver delvis valgt av andre arbeidsplaner.</translation>
    </message>
    <message>
        <source>Tasks selected by other workplans.</source>
        <translation>Oppgaver valgt av andre arbeidsplaner.</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blågrønn</translation>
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
        <source>Team/Group Information</source>
        <translation>Team-/gruppeinformasjon</translation>
    </message>
    <message>
        <source>Team: [%1] %2</source>
        <translation>Team: [%1] %2</translation>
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
        <source>Telephone</source>
        <translation>Telefon</translation>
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
        <source>Text</source>
        <translation>Tekst</translation>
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
        <source>Text after ID:</source>
        <translation>Tekst etter ID:</translation>
    </message>
    <message>
        <source>Text before ID:</source>
        <translation>Tekst før ID:</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Tekstfarge</translation>
    </message>
    <message>
        <source>Text files (*.txt);;All files (*.*)</source>
        <translation>Tekstfiler (*.txt);;Alle filer (*.*)</translation>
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
        <source>Th. floor</source>
        <translation>Grd. gulv</translation>
    </message>
    <message>
        <source>Th. inv.</source>
        <translation>Grd. inv.</translation>
    </message>
    <message>
        <source>The Buildings</source>
        <translation>Bygningene</translation>
    </message>
    <message>
        <source>The Customer</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>The Floors</source>
        <translation>Etasjene</translation>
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
        <translation>Resultatfeltet finnes på dette arket eller på et av underarkene!</translation>
    </message>
    <message>
        <source>The amount of used plan types.</source>
        <translation>Antallet plantyper i bruk.</translation>
    </message>
    <message>
        <source>The application will shut down!
&#13;
&#13;Please contact your local system administrator.</source>
        <translation>Programmet avsluttes!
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
        <translation>Tilkoblingen til serveren er ikke åpen</translation>
    </message>
    <message>
        <source>The database version is to high. Update the program.</source>
        <translation>Databaseversjonen er for høy. Oppdater programmet.</translation>
    </message>
    <message>
        <source>The destination names no database.</source>
        <translation>Målet angir ingen database.</translation>
    </message>
    <message>
        <source>The directory #s# containing the database have been copied and can be selected now.</source>
        <translation>Mappen #s# med databasen er kopiert og kan velges nå.</translation>
    </message>
    <message>
        <source>The directory %1 do not exist, the update cannot continue.</source>
        <translation>Mappen %1 finnes ikke, oppdateringen kan ikke fortsette.</translation>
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
        <translation>Utvekslingsfilen %1 finnes ikke.</translation>
    </message>
    <message>
        <source>The exchange file could not be made</source>
        <translation>Utvekslingsfilen kunne ikke opprettes</translation>
    </message>
    <message>
        <source>The exchange file could not be opened</source>
        <translation>Utvekslingsfilen kunne ikke åpnes</translation>
    </message>
    <message>
        <source>The exchange file could not be read</source>
        <translation>Utvekslingsfilen kunne ikke leses</translation>
    </message>
    <message>
        <source>The exchange file could not be read (its list of columns)</source>
        <translation>Utvekslingsfilen kunne ikke leses (kolonnelisten)</translation>
    </message>
    <message>
        <source>The exchange file could not be read (table %1)</source>
        <translation>Utvekslingsfilen kunne ikke leses (tabell %1)</translation>
    </message>
    <message>
        <source>The exchange file could not be written</source>
        <translation>Utvekslingsfilen kunne ikke skrives</translation>
    </message>
    <message>
        <source>The exchange file could not be written: %1</source>
        <translation>Utvekslingsfilen kunne ikke skrives: %1</translation>
    </message>
    <message>
        <source>The file %1 is not a database exchange file.</source>
        <translation>Filen %1 er ikke en databaseutvekslingsfil.</translation>
    </message>
    <message>
        <source>The following user(s) must log of:</source>
        <translation>Følgende bruker(e) må logge av:</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation>Skrifttypen "%1" kan ikke slettes: romteksten "%2" under "%3" bruker den.</translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation>Frekvensen er ugyldig. Angi en gyldig frekvens.</translation>
    </message>
    <message>
        <source>The job ended with an unknown error.</source>
        <translation>Jobben ble avsluttet med en ukjent feil.</translation>
    </message>
    <message>
        <source>The layer the next assigned symbols is placed on.</source>
        <translation>Laget som de neste tildelte symbolene plasseres på.</translation>
    </message>
    <message>
        <source>The level has no owner</source>
        <translation>Nivået har ingen eier</translation>
    </message>
    <message>
        <source>The level property %1 has no caption</source>
        <translation>Nivåegenskapen %1 har ingen overskrift</translation>
    </message>
    <message>
        <source>The password of the new user is the default password: %1&#13;
Remember to change it, now or later.</source>
        <translation>Den nye brukerens passord er standardpassordet: %1&#13;
Husk å bytte det, nå eller senere.</translation>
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
        <source>The process has been cancelled!</source>
        <translation>Prosessen er avbrutt!</translation>
    </message>
    <message>
        <source>The program could not connect to the server.
&#13;Solution: Make sure that the computer is
&#13;connected to the server and then restart the program.</source>
        <translation>Programmet kunne ikke koble til serveren.
&#13;Løsning: Kontroller at datamaskinen er
&#13;koblet til serveren, og start deretter programmet på nytt.</translation>
    </message>
    <message>
        <source>The program have detected that a user may be log on to the database,&#13;
please make sure that no other user is log on before continuing.&#13;
This error could be the result of an earlier unexpected program failure in&#13;
Kalvora. If that's the case then it is safe to continue.</source>
        <translation>Programmet har oppdaget at en bruker kan være logget på databasen,&#13;
sørg for at ingen andre brukere er logget på før du fortsetter.&#13;
Feilen kan skyldes en tidligere uventet programfeil i&#13;
Kalvora. I så fall kan du trygt fortsette.</translation>
    </message>
    <message>
        <source>The repair is finish and there were errors!</source>
        <translation>Reparasjonen er ferdig, og det var feil!</translation>
    </message>
    <message>
        <source>The repair is finish and there were no errors!</source>
        <translation>Reparasjonen er ferdig, og det var ingen feil!</translation>
    </message>
    <message>
        <source>The report item tables have no fields FolderID and Name</source>
        <translation>Tabellene over rapportelementer har ingen felt FolderID og Name</translation>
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
        <source>The search ended with no result; try to narrow the search criteria.
&#13;One way is to leave one of the criteria empty.</source>
        <translation>Søket ga ikke noe resultat; prøv å snevre inn søkekriteriene.
&#13;Én måte er å la ett av kriteriene stå tomt.</translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation>Seksjonsoppsettet "%1" kan ikke slettes: seksjonen "%2" bruker det.</translation>
    </message>
    <message>
        <source>The selected database can not be renamed!
&#13;Select another database and try again.</source>
        <translation>Den valgte databasen kan ikke gis nytt navn!
&#13;Velg en annen database og prøv igjen.</translation>
    </message>
    <message>
        <source>The selected server / database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte serveren / databasen finnes ikke,
&#13;eller du har ikke tilgang til den.
&#13;
&#13;Bane: %1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>The selected user database does not exist,
&#13;or you do not have permission to access it.
&#13;
&#13;Path: %1
&#13;
&#13;Press OK to connect to another, or Cancel to exit!</source>
        <translation>Den valgte brukerdatabasen finnes ikke,
&#13;eller du har ikke tilgang til den.
&#13;
&#13;Bane: %1
&#13;
&#13;Trykk OK for å koble til en annen, eller Avbryt for å avslutte!</translation>
    </message>
    <message>
        <source>The server cannot be changed when logged on.
&#13;Log off and click on the change button to chage the server</source>
        <translation>Serveren kan ikke byttes mens du er pålogget.
&#13;Logg av og klikk på endringsknappen for å bytte server</translation>
    </message>
    <message>
        <source>The size of the symbols on assigning them to rooms.</source>
        <translation>Symbolenes størrelse når de tildeles rom.</translation>
    </message>
    <message>
        <source>The source names no database.</source>
        <translation>Kilden angir ingen database.</translation>
    </message>
    <message>
        <source>The source server could not be found.
&#13;Try to copy a new database</source>
        <translation>Kildeserveren ble ikke funnet.
&#13;Prøv å kopiere en ny database</translation>
    </message>
    <message>
        <source>The stored drawing of %1 bytes is too large</source>
        <translation>Den lagrede tegningen på %1 byte er for stor</translation>
    </message>
    <message>
        <source>The sum belongs to no level</source>
        <translation>Summen hører ikke til noe nivå</translation>
    </message>
    <message>
        <source>The synchronization faild.
&#13;The changes will not be synchronized with other users and data may be lost
&#13;Solution: Make sure that the computer is connected to the server and then
&#13;restart the program.
&#13;Error message: %1</source>
        <translation>Synkroniseringen mislyktes.
&#13;Endringene synkroniseres ikke med andre brukere, og data kan gå tapt
&#13;Løsning: Kontroller at datamaskinen er koblet til serveren, og
&#13;start deretter programmet på nytt.
&#13;Feilmelding: %1</translation>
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
&#13;Det vil ikke være mulig å synkronisere med andre brukere.
&#13;
&#13;Feilen kan oppstå hvis serveren ikke er aktiv, eller tjenesten ikke er installert på serveren.
&#13;Kontakt IT-administratoren din.
&#13;
&#13;Feilmelding: %1</translation>
    </message>
    <message>
        <source>The update/backup of #s# have failed!</source>
        <translation>Oppdateringen/sikkerhetskopieringen av #s# mislyktes!</translation>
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
        <source>There are no user logged on!</source>
        <translation>Ingen bruker er pålogget!</translation>
    </message>
    <message>
        <source>There is no user list.</source>
        <translation>Det finnes ingen brukerliste.</translation>
    </message>
    <message>
        <source>There is no valid link between this basismodels set and the objects set!&#13;
Change settings in the Basisset.</source>
        <translation>Det finnes ingen gyldig kobling mellom basismodellens sett og objektsettet!&#13;
Endre innstillingene i basissettet.</translation>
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
        <translation>Disse tabellene ble ikke importert helt:
&#13;%1</translation>
    </message>
    <message>
        <source>This is NOT a Customer database, but a user db.  Please locate a Customer database instead.</source>
        <translation>Dette er IKKE en kundedatabase, men en brukerdatabase.  Finn en kundedatabase i stedet.</translation>
    </message>
    <message>
        <source>This is NOT a User database, but a customer db.  Please locate a User database instead.</source>
        <translation>Dette er IKKE en brukerdatabase, men en kundedatabase.  Finn en brukerdatabase i stedet.</translation>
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
        <source>This will close the program, continue?</source>
        <translation>Programmet lukkes, vil du fortsette?</translation>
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
        <source>Tho.flo.days, act.per.</source>
        <translation>Grd.gulvdager, akt.per.</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 1</source>
        <translation>Grd.gulvdager, periode 1</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 2</source>
        <translation>Grd.gulvdager, periode 2</translation>
    </message>
    <message>
        <source>Tho.flo.days, period 3</source>
        <translation>Grd.gulvdager, periode 3</translation>
    </message>
    <message>
        <source>Tho.inv.days, act.per.</source>
        <translation>Grd.inv.dager, akt.per.</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 1</source>
        <translation>Grd.inv.dager, periode 1</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 2</source>
        <translation>Grd.inv.dager, periode 2</translation>
    </message>
    <message>
        <source>Tho.inv.days, period 3</source>
        <translation>Grd.inv.dager, periode 3</translation>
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
        <source>Thorough floor or inv.</source>
        <translation>Gulv eller inv. grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inv., divided</source>
        <translation>Gulv eller inv. grundig, delt</translation>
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
        <source>Thorough floor or inventory, divided</source>
        <translation>Gulv eller inventar grundig, delt</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, divided, symbols</source>
        <translation>Gulv eller inventar grundig, delt, symboler</translation>
    </message>
    <message>
        <source>Thorough floor+inv.</source>
        <translation>Gulv+inv. grundig</translation>
    </message>
    <message>
        <source>Thorough inv.</source>
        <translation>Inv. grundig</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>Thorough met.</source>
        <translation>Grundig met.</translation>
    </message>
    <message>
        <source>Thorough-1</source>
        <translation>Grundig-1</translation>
    </message>
    <message>
        <source>Thorough-2</source>
        <translation>Grundig-2</translation>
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
        <source>Thousand and decimal separator</source>
        <translation>Tusen- og desimalskilletegn</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Tor</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Torsdag</translation>
    </message>
    <message>
        <source>Tightened</source>
        <translation>Skjerpet</translation>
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
        <translation>Tidsdetaljer</translation>
    </message>
    <message>
        <source>Time per 2 weeks</source>
        <translation>Tid per 2 uker</translation>
    </message>
    <message>
        <source>Time per 3 weeks</source>
        <translation>Tid per 3 uker</translation>
    </message>
    <message>
        <source>Time per 4 weeks</source>
        <translation>Tid per 4 uker</translation>
    </message>
    <message>
        <source>Time per half year</source>
        <translation>Tid per halvår</translation>
    </message>
    <message>
        <source>Time per month</source>
        <translation>Tid per måned</translation>
    </message>
    <message>
        <source>Time per quarter year</source>
        <translation>Tid per kvartal</translation>
    </message>
    <message>
        <source>Time per week</source>
        <translation>Tid per uke</translation>
    </message>
    <message>
        <source>Time per year</source>
        <translation>Tid per år</translation>
    </message>
    <message>
        <source>Time representation</source>
        <translation>Tidsrepresentasjon</translation>
    </message>
    <message>
        <source>Time represented.</source>
        <translation>Tid representert.</translation>
    </message>
    <message>
        <source>Time used: %1</source>
        <translation>Tid brukt: %1</translation>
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
        <translation>Tid/runde</translation>
    </message>
    <message>
        <source>Time/week</source>
        <translation>Tid/uke</translation>
    </message>
    <message>
        <source>Time/year</source>
        <translation>Tid/år</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tittel</translation>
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
        <source>To Workplan:</source>
        <translation>Til arbeidsplan:</translation>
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
        <translation>For få egnede rom til stikkprøven, mangler:</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Verktøy</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Topp</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totalt %1</translation>
    </message>
    <message>
        <source>Total [%1%2]</source>
        <translation>Totalt [%1%2]</translation>
    </message>
    <message>
        <source>Total time used: %1</source>
        <translation>Total tid brukt: %1</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totalt:</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaler</translation>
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
        <source>Trim - CAD graphics</source>
        <translation>Trim - CAD-grafikk</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation>Trimrunde</translation>
    </message>
    <message>
        <source>Trim met.</source>
        <translation>Trim met.</translation>
    </message>
    <message>
        <source>Trim not used ?</source>
        <translation>Trim ikke brukt?</translation>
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
        <source>Trim-1</source>
        <translation>Trim-1</translation>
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
        <source>Trim-2</source>
        <translation>Trim-2</translation>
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
        <source>Trim:</source>
        <translation>Trim:</translation>
    </message>
    <message>
        <source>Trim_x</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>True</source>
        <translation>Sann</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Tir</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Tirsdag</translation>
    </message>
    <message>
        <source>Turn layers on and off for visibility</source>
        <translation>Slå lag av og på for synlighet</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation>Skaleringstype</translation>
    </message>
    <message>
        <source>USER STOPPED THE REPAIR IN PROGRESS....</source>
        <translation>BRUKEREN STOPPET DEN PÅGÅENDE REPARASJONEN....</translation>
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
        <source>Unassign selected 'room(s)'.</source>
        <translation>Fjern tildelingen av valgte 'rom'.</translation>
    </message>
    <message>
        <source>Unassigned</source>
        <translation>Ikke tildelt</translation>
    </message>
    <message>
        <source>Unassigned work!</source>
        <translation>Ikke-tildelt arbeid!</translation>
    </message>
    <message>
        <source>Under:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Underlaying, from current position</source>
        <translation>Underliggende, fra gjeldende posisjon</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Understreket</translation>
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
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Unit based</source>
        <translation>Enhetsbasert</translation>
    </message>
    <message>
        <source>Unit cost</source>
        <translation>Enhetskostnad</translation>
    </message>
    <message>
        <source>Unit time</source>
        <translation>Enhetstid</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ukjent</translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation>Ukjent ref., kunne ikke legges til</translation>
    </message>
    <message>
        <source>Unlock all costs</source>
        <translation>Lås opp alle kostnader</translation>
    </message>
    <message>
        <source>Unlocked</source>
        <translation>Ulåst</translation>
    </message>
    <message>
        <source>Unprioritized Task</source>
        <translation>Ikke-prioritert oppgave</translation>
    </message>
    <message>
        <source>Unselect all</source>
        <translation>Fjern alle valg</translation>
    </message>
    <message>
        <source>Untouched</source>
        <translation>Urørt</translation>
    </message>
    <message>
        <source>Unused</source>
        <translation>Ubrukt</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Update States</source>
        <translation>Oppdater statuser</translation>
    </message>
    <message>
        <source>Updated From File</source>
        <translation>Oppdatert fra fil</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Oppdateringer</translation>
    </message>
    <message>
        <source>Updating LevelDepartment</source>
        <translation>Oppdaterer nivåenes avdelinger</translation>
    </message>
    <message>
        <source>Updating WeekPlanning</source>
        <translation>Oppdaterer ukeplanlegging</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation>Oppdatering av data er nødvendig</translation>
    </message>
    <message>
        <source>Upddate database</source>
        <translation>Oppdater database</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation>Oppgrader</translation>
    </message>
    <message>
        <source>Upgrade the marked database - including a backup of the original data in a sub-directory.</source>
        <translation>Oppgrader den merkede databasen - med en sikkerhetskopi av de opprinnelige dataene i en undermappe.</translation>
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
        <source>Use Kalvora's search routine to find changed ID's, by searching for '(Check ID)*' at name.</source>
        <translation>Bruk Kalvoras søkefunksjon til å finne endrede ID-er ved å søke etter '(Check ID)*' i navnet.</translation>
    </message>
    <message>
        <source>Use local</source>
        <translation>Bruk lokal</translation>
    </message>
    <message>
        <source>Use local defined freq.</source>
        <translation>Bruk lokalt definert frekv.</translation>
    </message>
    <message>
        <source>Use number (door no.) as primary identification (printing).</source>
        <translation>Bruk nummer (dørnr.) som primær identifikasjon (utskrift).</translation>
    </message>
    <message>
        <source>Use the alternative level names</source>
        <translation>Bruk de alternative nivånavnene</translation>
    </message>
    <message>
        <source>Use the customer related ISO-code names</source>
        <translation>Bruk de kundespesifikke ISO-kodenavnene</translation>
    </message>
    <message>
        <source>Use the customer related contact names</source>
        <translation>Bruk de kundespesifikke kontaktnavnene</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used</source>
        <translation>Brukt</translation>
    </message>
    <message>
        <source>Used by:</source>
        <translation>Brukes av:</translation>
    </message>
    <message>
        <source>Used time</source>
        <translation>Brukt tid</translation>
    </message>
    <message>
        <source>Used to assign the default work assignment (object-/worktype)
Left-click to assign and right-click to remove assingment.</source>
        <translation>Brukes til å tildele standardtildelingen av arbeid (objekt-/arbeidstype)
Venstreklikk for å tildele og høyreklikk for å fjerne tildelingen.</translation>
    </message>
    <message>
        <source>Used trim round</source>
        <translation>Brukt trimrunde</translation>
    </message>
    <message>
        <source>Used trim rounds</source>
        <translation>Brukte trimrunder</translation>
    </message>
    <message>
        <source>Used/all</source>
        <translation>Brukte/alle</translation>
    </message>
    <message>
        <source>User Administration</source>
        <translation>Brukeradministrasjon</translation>
    </message>
    <message>
        <source>User Definition 1</source>
        <translation>Brukerdefinert 1</translation>
    </message>
    <message>
        <source>User Definition 10</source>
        <translation>Brukerdefinert 10</translation>
    </message>
    <message>
        <source>User Definition 2</source>
        <translation>Brukerdefinert 2</translation>
    </message>
    <message>
        <source>User Definition 3</source>
        <translation>Brukerdefinert 3</translation>
    </message>
    <message>
        <source>User Definition 4</source>
        <translation>Brukerdefinert 4</translation>
    </message>
    <message>
        <source>User Definition 5</source>
        <translation>Brukerdefinert 5</translation>
    </message>
    <message>
        <source>User Definition 6</source>
        <translation>Brukerdefinert 6</translation>
    </message>
    <message>
        <source>User Definition 7</source>
        <translation>Brukerdefinert 7</translation>
    </message>
    <message>
        <source>User Definition 8</source>
        <translation>Brukerdefinert 8</translation>
    </message>
    <message>
        <source>User Definition 9</source>
        <translation>Brukerdefinert 9</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>User break</source>
        <translation>Avbrutt av bruker</translation>
    </message>
    <message>
        <source>User database information file does not exist!</source>
        <translation>Brukerdatabasens informasjonsfil finnes ikke!</translation>
    </message>
    <message>
        <source>User database management</source>
        <translation>Behandling av brukerdatabase</translation>
    </message>
    <message>
        <source>User defined</source>
        <translation>Brukerdefinert</translation>
    </message>
    <message>
        <source>User index</source>
        <translation>Brukerindeks</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation>Brukerindeksen finnes allerede!</translation>
    </message>
    <message>
        <source>User index:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User information</source>
        <translation>Brukeropplysninger</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Brukeren har IKKE TILLATELSE til å endre data</translation>
    </message>
    <message>
        <source>User-ID</source>
        <translation>Bruker-ID</translation>
    </message>
    <message>
        <source>Users (Department A+B)</source>
        <translation>Brukere (avdeling A+B)</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation>Valider og rett programkoder.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Verdi</translation>
    </message>
    <message>
        <source>Valuta</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variabel</translation>
    </message>
    <message>
        <source>Verification Successful.</source>
        <translation>Kontrollen var vellykket.</translation>
    </message>
    <message>
        <source>Verification completed.</source>
        <translation>Kontrollen er fullført.</translation>
    </message>
    <message>
        <source>Verification could not be completed.</source>
        <translation>Kontrollen kunne ikke fullføres.</translation>
    </message>
    <message>
        <source>Verification unsuccessful.</source>
        <translation>Kontrollen mislyktes.</translation>
    </message>
    <message>
        <source>Verified Autoincrement Index</source>
        <translation>Kontrollert autoincrement-indeks</translation>
    </message>
    <message>
        <source>Verify</source>
        <translation>Bekreft</translation>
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
        <source>Visiting Adress</source>
        <translation>Besøksadresse</translation>
    </message>
    <message>
        <source>Visual Week(s):</source>
        <translation>Viste uke(r):</translation>
    </message>
    <message>
        <source>Vol</source>
        <translation>Vol</translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation>Vol+</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Volume based</source>
        <translation>Volumbasert</translation>
    </message>
    <message>
        <source>Volume based w/time</source>
        <translation>Volumbasert m/tid</translation>
    </message>
    <message>
        <source>WALL</source>
        <translation>VEGG</translation>
    </message>
    <message>
        <source>WINDOW</source>
        <translation>VINDU</translation>
    </message>
    <message>
        <source>WP</source>
        <translation>VV</translation>
    </message>
    <message>
        <source>WP Frequencies</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WP model</source>
        <translation>VV-modell</translation>
    </message>
    <message>
        <source>WP%1</source>
        <translation>AP%1</translation>
    </message>
    <message>
        <source>WS</source>
        <translation>VA</translation>
    </message>
    <message>
        <source>WS+</source>
        <translation>VA+</translation>
    </message>
    <message>
        <source>Waiting for %1 User(s) to responde..</source>
        <translation>Venter på svar fra %1 bruker(e)..</translation>
    </message>
    <message>
        <source>Wal</source>
        <translation>Veg</translation>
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
        <source>Wall space based</source>
        <translation>Veggarealbasert</translation>
    </message>
    <message>
        <source>Wall space based w/time</source>
        <translation>Veggarealbasert m/tid</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advarsel</translation>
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
        <translation>Nettadresse</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Ons</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Onsdag</translation>
    </message>
    <message>
        <source>Week %1</source>
        <translation>Uke %1</translation>
    </message>
    <message>
        <source>Week Plan.</source>
        <translation>Ukeplan.</translation>
    </message>
    <message>
        <source>Week Planning</source>
        <translation>Ukeplanlegging</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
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
        <source>Weekplanning and frequencies</source>
        <translation>Ukeplanlegging og frekvenser</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation>Visning av ukeplanlegging</translation>
    </message>
    <message>
        <source>Weeks/year</source>
        <translation>Uker/år</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'economy area'.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til 'økonomiområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the 'quality area'.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til 'kvalitetsområdet'.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the CAD drawings.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til CAD-tegningene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the key figures.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til nøkkeltallene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the leveldata.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til nivådata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the modeldata.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til modelldata.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the report layouts.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til rapportoppsettene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the system settings.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til systeminnstillingene.</translation>
    </message>
    <message>
        <source>Which levels shall have full, limited or no access to the work planning.</source>
        <translation>Hvilke nivåer skal ha full, begrenset eller ingen tilgang til arbeidsplanleggingen.</translation>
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
        <source>White</source>
        <translation>Hvit</translation>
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
        <translation>Bredde (mm)</translation>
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
        <translation>VinAreal</translation>
    </message>
    <message>
        <source>WinCir.</source>
        <translation>VinOmkr.</translation>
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
        <source>Window Polish</source>
        <translation>Vinduspuss</translation>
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
        <source>Windows Authentication</source>
        <translation>Windows-godkjenning</translation>
    </message>
    <message>
        <source>Windows amount</source>
        <translation>Antall vinduer</translation>
    </message>
    <message>
        <source>Windows area</source>
        <translation>Vindusareal</translation>
    </message>
    <message>
        <source>Windows circumference</source>
        <translation>Vindusomkrets</translation>
    </message>
    <message>
        <source>Windows frequency work</source>
        <translation>Frekvensarbeid på vinduer</translation>
    </message>
    <message>
        <source>With/Without Time</source>
        <translation>Med/uten tid</translation>
    </message>
    <message>
        <source>Work Plan</source>
        <translation>Arbeidsplan</translation>
    </message>
    <message>
        <source>Work Planning:</source>
        <translation>Arbeidsplanlegging:</translation>
    </message>
    <message>
        <source>Work Plans</source>
        <translation>Arbeidsplaner</translation>
    </message>
    <message>
        <source>Work Type</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Work planning</source>
        <translation>Arbeidsplanlegging</translation>
    </message>
    <message>
        <source>Work speed</source>
        <translation>Arbeidstempo</translation>
    </message>
    <message>
        <source>Work technical supplementary percentage</source>
        <translation>Arbeidsteknisk tilleggsprosent</translation>
    </message>
    <message>
        <source>Work type</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Work.Avg.</source>
        <translation>Arb.snitt</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation>Arbeidstype</translation>
    </message>
    <message>
        <source>Working</source>
        <translation>Arbeids</translation>
    </message>
    <message>
        <source>Working Time</source>
        <translation>Arbeidstid</translation>
    </message>
    <message>
        <source>Working area</source>
        <translation>Arbeidsareal</translation>
    </message>
    <message>
        <source>Working area, m²</source>
        <translation>Arbeidsareal, m²</translation>
    </message>
    <message>
        <source>Working...</source>
        <translation>Arbeider...</translation>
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
        <source>Workplan connections</source>
        <translation>Tilknytninger til arbeidsplaner</translation>
    </message>
    <message>
        <source>Workplan info</source>
        <translation>Arbeidsplaninfo</translation>
    </message>
    <message>
        <source>Workplan(s)</source>
        <translation>Arbeidsplan(er)</translation>
    </message>
    <message>
        <source>Workplans</source>
        <translation>Arbeidsplaner</translation>
    </message>
    <message>
        <source>Workplans recalculated.</source>
        <translation>Arbeidsplaner omberegnet.</translation>
    </message>
    <message>
        <source>Workspeed</source>
        <translation>Arbeidstempo</translation>
    </message>
    <message>
        <source>Workspeed </source>
        <translation>Arbeidstempo </translation>
    </message>
    <message>
        <source>Workspeed and Pers. %-supp.</source>
        <translation>Arbeidstempo og pers. %-tillegg</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbeidsstatus</translation>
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
        <source>Worktypes and costs</source>
        <translation>Arbeidstyper og kostnader</translation>
    </message>
    <message>
        <source>Worktypes/Costs</source>
        <translation>Arbeidstyper/kostnader</translation>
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
        <translation>XXX</translation>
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
        <source>Xxx</source>
        <translation>Xxx</translation>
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
        <source>YES</source>
        <translation>JA</translation>
    </message>
    <message>
        <source>Yards</source>
        <translation>Yard</translation>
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
        <source>Yellow</source>
        <translation>Gul</translation>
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
        <translation>Du har ikke tilgang til å bytte database.
&#13;Kontakt din lokale databaseadministrator.
&#13;
&#13;Programmet avsluttes!</translation>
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
        <translation>Du har valgt å validere og rette programkoder.&#13;
Det betyr at alle rom med en "feil" (for høy) programkode&#13;
endres til en gyldig og IKKE kan settes tilbake til den opprinnelige.&#13;
&#13;
Vil du fortsatt fortsette?</translation>
    </message>
    <message>
        <source>You have selected too many properties.</source>
        <translation>Du har valgt for mange egenskaper.</translation>
    </message>
    <message>
        <source>You have to restart the program to get effect of the update.</source>
        <translation>Du må starte programmet på nytt for at oppdateringen skal tre i kraft.</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation>Du må velge ''Vis alle'' oppgaver før&#13;
du endrer oppgaver eller metoder</translation>
    </message>
    <message>
        <source>ZIP code</source>
        <translation>Postnummer</translation>
    </message>
    <message>
        <source>Zip-code, City</source>
        <translation>Postnr., sted</translation>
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
        <source>Zz</source>
        <translation>Zz</translation>
    </message>
    <message>
        <source>[Active Plantype]</source>
        <translation>[Aktiv plantype]</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation>[Aktiv]</translation>
    </message>
    <message>
        <source>[All]</source>
        <translation>[Alle]</translation>
    </message>
    <message>
        <source>[Any Value]</source>
        <translation>[Hvilken som helst verdi]</translation>
    </message>
    <message>
        <source>[Assistant]</source>
        <translation>[Assistent]</translation>
    </message>
    <message>
        <source>[B]</source>
        <translation>[B]</translation>
    </message>
    <message>
        <source>[Changed]</source>
        <translation>[Endret]</translation>
    </message>
    <message>
        <source>[Deleted]</source>
        <translation>[Slettet]</translation>
    </message>
    <message>
        <source>[DrawingChanged]</source>
        <translation>[Tegning endret]</translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Group A]</source>
        <translation>[Gruppe A]</translation>
    </message>
    <message>
        <source>[Group B]</source>
        <translation>[Gruppe B]</translation>
    </message>
    <message>
        <source>[Hidden]</source>
        <translation>[Skjult]</translation>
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
        <source>[New]</source>
        <translation>[Ny]</translation>
    </message>
    <message>
        <source>[None]</source>
        <translation>[Ingen]</translation>
    </message>
    <message>
        <source>[Not Available]</source>
        <translation>[Ikke tilgjengelig]</translation>
    </message>
    <message>
        <source>[Not used]</source>
        <translation>[Ikke brukt]</translation>
    </message>
    <message>
        <source>[Objects own data]</source>
        <translation>[Objektets egne data]</translation>
    </message>
    <message>
        <source>[P%1: %2]</source>
        <translation>[P%1: %2]</translation>
    </message>
    <message>
        <source>[PT%1]</source>
        <translation>[PT%1]</translation>
    </message>
    <message>
        <source>[Per1: method-1]</source>
        <translation>[Per1: metode-1]</translation>
    </message>
    <message>
        <source>[Per1: method-2]</source>
        <translation>[Per1: metode-2]</translation>
    </message>
    <message>
        <source>[Per2: method-1]</source>
        <translation>[Per2: metode-1]</translation>
    </message>
    <message>
        <source>[Per2: method-2]</source>
        <translation>[Per2: metode-2]</translation>
    </message>
    <message>
        <source>[Period Type]</source>
        <translation>[Periodetype]</translation>
    </message>
    <message>
        <source>[Plan Type]</source>
        <translation>[Plantype]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation>[Les]</translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation>[Sist brukt]</translation>
    </message>
    <message>
        <source>[Reviewed]</source>
        <translation>[Gjennomgått]</translation>
    </message>
    <message>
        <source>[Some]</source>
        <translation>[Noen]</translation>
    </message>
    <message>
        <source>[Spring: method-1]</source>
        <translation>[Hovedr.: metode-1]</translation>
    </message>
    <message>
        <source>[Spring: method-2]</source>
        <translation>[Hovedr.: metode-2]</translation>
    </message>
    <message>
        <source>[Standard method]</source>
        <translation>[Standardmetode]</translation>
    </message>
    <message>
        <source>[Standard]</source>
        <translation>[Standard]</translation>
    </message>
    <message>
        <source>[Supervisor]</source>
        <translation>[Arbeidsleder]</translation>
    </message>
    <message>
        <source>[Team]</source>
        <translation>[Team]</translation>
    </message>
    <message>
        <source>[Unassigned Filter]</source>
        <translation>[Filter ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unassigned]</source>
        <translation>[Ikke tildelt]</translation>
    </message>
    <message>
        <source>[Unknown]</source>
        <translation>[Ukjent]</translation>
    </message>
    <message>
        <source>[Unlocked]</source>
        <translation>[Ulåst]</translation>
    </message>
    <message>
        <source>[Unused1]</source>
        <translation>[Ubrukt1]</translation>
    </message>
    <message>
        <source>[Unused2]</source>
        <translation>[Ubrukt2]</translation>
    </message>
    <message>
        <source>[Unused3]</source>
        <translation>[Ubrukt3]</translation>
    </message>
    <message>
        <source>[Unused4]</source>
        <translation>[Ubrukt4]</translation>
    </message>
    <message>
        <source>[Unused5]</source>
        <translation>[Ubrukt5]</translation>
    </message>
    <message>
        <source>[Unused6]</source>
        <translation>[Ubrukt6]</translation>
    </message>
    <message>
        <source>[Unused7]</source>
        <translation>[Ubrukt7]</translation>
    </message>
    <message>
        <source>[Unused8]</source>
        <translation>[Ubrukt8]</translation>
    </message>
    <message>
        <source>[W]</source>
        <translation>[A]</translation>
    </message>
    <message>
        <source>[X] Use customer related header texts</source>
        <translation>[X] Bruk kundespesifikke overskrifter</translation>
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
        <source>basis model</source>
        <translation>basismodell</translation>
    </message>
    <message>
        <source>calculated during ...</source>
        <translation>beregnes under ...</translation>
    </message>
    <message>
        <source>changed to</source>
        <translation>endret til</translation>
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
        <source>department</source>
        <translation>avdeling</translation>
    </message>
    <message>
        <source>floor type</source>
        <translation>gulvtype</translation>
    </message>
    <message>
        <source>has Workplan, with IDX</source>
        <translation>har arbeidsplan med IDX</translation>
    </message>
    <message>
        <source>hour</source>
        <translation>time</translation>
    </message>
    <message>
        <source>hrs.</source>
        <translation>t.</translation>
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
        <source>min.</source>
        <translation>min.</translation>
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
        <source>m²/hour:</source>
        <translation>m²/time:</translation>
    </message>
    <message>
        <source>none</source>
        <translation>ingen</translation>
    </message>
    <message>
        <source>not calculated</source>
        <translation>beregnes ikke</translation>
    </message>
    <message>
        <source>of this</source>
        <translation>herav</translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation>side(r)</translation>
    </message>
    <message>
        <source>pcs.</source>
        <translation>stk.</translation>
    </message>
    <message>
        <source>per year</source>
        <translation>per år</translation>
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
        <source>referens set to -1</source>
        <translation>referanse satt til -1</translation>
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
        <source>ver. </source>
        <translation>ver. </translation>
    </message>
    <message>
        <source>w/o factor</source>
        <translation>u/faktor</translation>
    </message>
    <message>
        <source>with factor</source>
        <translation>m/faktor</translation>
    </message>
    <message>
        <source>workplan</source>
        <translation>arbeidsplan</translation>
    </message>
</context>
</TS>
