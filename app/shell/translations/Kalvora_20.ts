<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb" sourcelanguage="en">
<context>
    <name>Kalvora</name>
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
        <source>% time-difference between furnish levels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1    Estimated time: %2    Remaining time: %3</source>
        <translation>%1    Beregnet tid: %2    Gjenstående tid: %3</translation>
    </message>
    <message>
        <source>%1  (%2 x %3 mm)</source>
        <translation>%1  (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>%1 Free text part(s) were found and deleted.</source>
        <translation>%1 fritekstdel(er) ble funnet og slettet.</translation>
    </message>
    <message>
        <source>%1 Note part(s) were found and deleted.</source>
        <translation>%1 notatdel(er) ble funnet og slettet.</translation>
    </message>
    <message>
        <source>%1 [Inactive]</source>
        <translation>%1 [Inaktiv]</translation>
    </message>
    <message>
        <source>%1 [Locked]</source>
        <translation>%1 [Låst]</translation>
    </message>
    <message>
        <source>%1 [New]</source>
        <translation>%1 [Ny]</translation>
    </message>
    <message>
        <source>%1 bytes received out of %2</source>
        <translation>%1 byte mottatt av %2</translation>
    </message>
    <message>
        <source>%1 hours per week&#13;
(System Options)</source>
        <translation>%1 timer per uke&#13;
(Systeminnstillinger)</translation>
    </message>
    <message>
        <source>%1 level(s) kept their index: it is used in their list already.</source>
        <translation>%1 nivå(er) beholdt indeksen sin: den brukes allerede i listen deres.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 av %2</translation>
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
        <source>%1: Date&#13;
%2: Time&#13;
%3: Name</source>
        <translation>%1: Dato&#13;
%2: Tid&#13;
%3: Navn</translation>
    </message>
    <message>
        <source>&amp;%1: Plantype %1</source>
        <translation>&amp;%1: Plantype %1</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>A&amp;vbryt</translation>
    </message>
    <message>
        <source>&amp;About ...</source>
        <translation>&amp;Om ...</translation>
    </message>
    <message>
        <source>&amp;Access Levels...</source>
        <translation>&amp;Tilgangsnivåer...</translation>
    </message>
    <message>
        <source>&amp;Active Plantype</source>
        <translation>&amp;Aktiv plantype</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Add  ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>&amp;All Rounds</source>
        <translation>&amp;Alle runder</translation>
    </message>
    <message>
        <source>&amp;Allow Level Changes</source>
        <translation>&amp;Tillat nivåendringer</translation>
    </message>
    <message>
        <source>&amp;Assignment ...</source>
        <translation>Til&amp;deling ...</translation>
    </message>
    <message>
        <source>&amp;Average Daily Time/Costs</source>
        <translation>&amp;Gjennomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>&amp;Basis Models ...</source>
        <translation>&amp;Basismodeller ...</translation>
    </message>
    <message>
        <source>&amp;Basis Sets ...</source>
        <translation>Basiss&amp;ett ...</translation>
    </message>
    <message>
        <source>&amp;CMin.</source>
        <translation>&amp;CMin.</translation>
    </message>
    <message>
        <source>&amp;Calculate Areas</source>
        <translation>&amp;Beregn arealer</translation>
    </message>
    <message>
        <source>&amp;Calendar Definitions ...</source>
        <translation>Ka&amp;lenderdefinisjoner ...</translation>
    </message>
    <message>
        <source>&amp;Ceiling</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;Change Customerdatabase ...</source>
        <translation>&amp;Bytt kundedatabase ...</translation>
    </message>
    <message>
        <source>&amp;Change Password ...</source>
        <translation>Endre &amp;passord ...</translation>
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
        <source>&amp;Customer</source>
        <translation>&amp;Kunde</translation>
    </message>
    <message>
        <source>&amp;Customerdatabase Folder ...</source>
        <translation>&amp;Kundedatabasemappe ...</translation>
    </message>
    <message>
        <source>&amp;Danish</source>
        <translation>&amp;Dansk</translation>
    </message>
    <message>
        <source>&amp;Data</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>&amp;Data Properties</source>
        <translation>Data&amp;egenskaper</translation>
    </message>
    <message>
        <source>&amp;Database and System Options ...</source>
        <translation>&amp;Database- og systeminnstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Default Options</source>
        <translation>St&amp;andardinnstillinger</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Slett</translation>
    </message>
    <message>
        <source>&amp;Departments</source>
        <translation>A&amp;vdelinger</translation>
    </message>
    <message>
        <source>&amp;Drawing Mode</source>
        <translation>&amp;Tegningsmodus</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Rediger</translation>
    </message>
    <message>
        <source>&amp;Enable/disable selected layer(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Endcalculation ...</source>
        <translation>&amp;Sluttberegning ...</translation>
    </message>
    <message>
        <source>&amp;English</source>
        <translation>&amp;Engelsk</translation>
    </message>
    <message>
        <source>&amp;Export ...</source>
        <translation>&amp;Eksporter ...</translation>
    </message>
    <message>
        <source>&amp;FTE: Full-time equivalent</source>
        <translation>&amp;FTE: Fulltidsekvivalent</translation>
    </message>
    <message>
        <source>&amp;Files</source>
        <translation>&amp;Filer</translation>
    </message>
    <message>
        <source>&amp;Find ...</source>
        <translation>S&amp;øk ...</translation>
    </message>
    <message>
        <source>&amp;Floor</source>
        <translation>&amp;Gulv</translation>
    </message>
    <message>
        <source>&amp;Formulas ...</source>
        <translation>&amp;Formler ...</translation>
    </message>
    <message>
        <source>&amp;Frame On/Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;French</source>
        <translation>&amp;Fransk</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles</source>
        <translation>&amp;Frekvensprofiler</translation>
    </message>
    <message>
        <source>&amp;Frequency Profiles ...</source>
        <translation>&amp;Frekvensprofiler ...</translation>
    </message>
    <message>
        <source>&amp;German</source>
        <translation>&amp;Tysk</translation>
    </message>
    <message>
        <source>&amp;Heap Status</source>
        <translation>&amp;Heapstatus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjelp</translation>
    </message>
    <message>
        <source>&amp;Hours</source>
        <translation>T&amp;imer</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorer</translation>
    </message>
    <message>
        <source>&amp;Index</source>
        <translation>I&amp;ndeks</translation>
    </message>
    <message>
        <source>&amp;Instructions ...</source>
        <translation>&amp;Instruksjoner ...</translation>
    </message>
    <message>
        <source>&amp;Inventory</source>
        <translation>&amp;Inventar</translation>
    </message>
    <message>
        <source>&amp;Invert Selection</source>
        <translation>In&amp;verter merking</translation>
    </message>
    <message>
        <source>&amp;Investments ...</source>
        <translation>&amp;Investeringer ...</translation>
    </message>
    <message>
        <source>&amp;Lock / Unlock Level</source>
        <translation>&amp;Lås / lås opp nivå</translation>
    </message>
    <message>
        <source>&amp;Log on as Other User ...</source>
        <translation>&amp;Logg på som annen bruker ...</translation>
    </message>
    <message>
        <source>&amp;Manual (Detailed User Guide) ...</source>
        <translation>&amp;Manual (detaljert brukerveiledning) ...</translation>
    </message>
    <message>
        <source>&amp;Materials ...</source>
        <translation>&amp;Materialer ...</translation>
    </message>
    <message>
        <source>&amp;Methods ...</source>
        <translation>&amp;Metoder ...</translation>
    </message>
    <message>
        <source>&amp;Minutes</source>
        <translation>&amp;Minutter</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>&amp;Norwegian</source>
        <translation>&amp;Norsk</translation>
    </message>
    <message>
        <source>&amp;Object Sets ...</source>
        <translation>&amp;Objektsett ...</translation>
    </message>
    <message>
        <source>&amp;Objects ...</source>
        <translation>&amp;Objekter ...</translation>
    </message>
    <message>
        <source>&amp;Options ...</source>
        <translation>&amp;Innstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Outdoor Tasks</source>
        <translation>&amp;Utendørsoppgaver</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Lim inn</translation>
    </message>
    <message>
        <source>&amp;Period Definitions ...</source>
        <translation>&amp;Periodedefinisjoner ...</translation>
    </message>
    <message>
        <source>&amp;Personel</source>
        <translation>Pe&amp;rsonale</translation>
    </message>
    <message>
        <source>&amp;Portuguese</source>
        <translation>&amp;Portugisisk</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Skriv &amp;ut</translation>
    </message>
    <message>
        <source>&amp;Print ...</source>
        <translation>Skriv &amp;ut ...</translation>
    </message>
    <message>
        <source>&amp;Print Screen</source>
        <translation>Skriv ut skjer&amp;m</translation>
    </message>
    <message>
        <source>&amp;Program Folder ...</source>
        <translation>&amp;Programmappe ...</translation>
    </message>
    <message>
        <source>&amp;Quality Control</source>
        <translation>Kval&amp;itetskontroll</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles</source>
        <translation>&amp;Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>&amp;Quality Profiles ...</source>
        <translation>&amp;Kvalitetsprofiler ...</translation>
    </message>
    <message>
        <source>&amp;Recalculate ...</source>
        <translation>&amp;Beregn på nytt ...</translation>
    </message>
    <message>
        <source>&amp;Remote Guest</source>
        <translation>&amp;Fjerngjest</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>E&amp;rstatt...</translation>
    </message>
    <message>
        <source>&amp;Report Generator ...</source>
        <translation>&amp;Rapportgenerator ...</translation>
    </message>
    <message>
        <source>&amp;Resultfields ...</source>
        <translation>&amp;Resultatfelt ...</translation>
    </message>
    <message>
        <source>&amp;Retrieve Defaults</source>
        <translation>&amp;Hent standardverdier</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Prøv igjen</translation>
    </message>
    <message>
        <source>&amp;Room Groups</source>
        <translation>&amp;Romgrupper</translation>
    </message>
    <message>
        <source>&amp;Room Groups ...</source>
        <translation>&amp;Romgrupper ...</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Merk alle</translation>
    </message>
    <message>
        <source>&amp;Selection Mode</source>
        <translation>&amp;Markeringsmodus</translation>
    </message>
    <message>
        <source>&amp;Send E-mail ...</source>
        <translation>Send &amp;e-post ...</translation>
    </message>
    <message>
        <source>&amp;Service Profiles</source>
        <translation>&amp;Serviceprofiler</translation>
    </message>
    <message>
        <source>&amp;Service Profiles ...</source>
        <translation>&amp;Serviceprofiler ...</translation>
    </message>
    <message>
        <source>&amp;Several Rounds</source>
        <translation>&amp;Flere runder</translation>
    </message>
    <message>
        <source>&amp;Sheets</source>
        <translation>&amp;Ark</translation>
    </message>
    <message>
        <source>&amp;Supplementary Tasks</source>
        <translation>Ti&amp;lleggsoppgaver</translation>
    </message>
    <message>
        <source>&amp;Swedish</source>
        <translation>&amp;Svensk</translation>
    </message>
    <message>
        <source>&amp;System</source>
        <translation>&amp;System</translation>
    </message>
    <message>
        <source>&amp;System Options ...</source>
        <translation>&amp;Systeminnstillinger ...</translation>
    </message>
    <message>
        <source>&amp;Time Table</source>
        <translation>Tidst&amp;abell</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Verktøylinje</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Angre</translation>
    </message>
    <message>
        <source>&amp;User Administration ...</source>
        <translation>&amp;Brukeradministrasjon ...</translation>
    </message>
    <message>
        <source>&amp;Userdatabase Folder ...</source>
        <translation>Brukerda&amp;tabasemappe ...</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Vis</translation>
    </message>
    <message>
        <source>&amp;Wall</source>
        <translation>&amp;Vegg</translation>
    </message>
    <message>
        <source>&amp;Weekplanning ...</source>
        <translation>&amp;Ukeplanlegging ...</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation>'%1' er ikke en gyldig dato og tid</translation>
    </message>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' er ikke en gyldig desimalverdi</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' er ikke en gyldig heltallsverdi</translation>
    </message>
    <message>
        <source>'No cleaning'</source>
        <translation>'Ingen rengjøring'</translation>
    </message>
    <message>
        <source>'Period %1'</source>
        <translation type="unfinished"></translation>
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
        <source>1 month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 times a year</source>
        <translation>2 ganger i året</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 times a year</source>
        <translation>3 ganger i året</translation>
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
        <source>4 times a year</source>
        <translation>4 ganger i året</translation>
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
        <source>6 times a year</source>
        <translation>6 ganger i året</translation>
    </message>
    <message>
        <source>600 dpi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; Default user &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No basisset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen basissett tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; No connection &gt;&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;&lt; No objectset assigned &gt;&gt;</source>
        <translation>&lt;&lt; Ingen objektsett tildelt &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; None existing &gt;&gt;</source>
        <translation>&lt;&lt; Finnes ikke &gt;&gt;</translation>
    </message>
    <message>
        <source>&lt;&lt; The object do not exists! &gt;&gt;</source>
        <translation>&lt;&lt; Objektet finnes ikke! &gt;&gt;</translation>
    </message>
    <message>
        <source>A new version of Kalvora is available: %1&#13;
&#13;
Do you want to download it now?</source>
        <translation>En ny versjon av Kalvora er tilgjengelig: %1&#13;
&#13;
Vil du laste den ned nå?</translation>
    </message>
    <message>
        <source>AQL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abort</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accept only one drawn "room" per registration.</source>
        <translation>Godta bare ett tegnet "rom" per registrering.</translation>
    </message>
    <message>
        <source>Acceptance Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Access level information for current user:</source>
        <translation>Informasjon om tilgangsnivå for gjeldende bruker:</translation>
    </message>
    <message>
        <source>Access level:</source>
        <translation>Tilgangsnivå:</translation>
    </message>
    <message>
        <source>Activated</source>
        <translation>Aktivert</translation>
    </message>
    <message>
        <source>Active</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Active period</source>
        <translation>Aktiv periode</translation>
    </message>
    <message>
        <source>Actual days/weeks/months calc</source>
        <translation>Beregning med faktiske dager/uker/måneder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Legg til</translation>
    </message>
    <message>
        <source>Add Child</source>
        <translation>Legg til undernivå</translation>
    </message>
    <message>
        <source>Add Free Text Line To Selected</source>
        <translation>Legg til fritekstlinje på valgte</translation>
    </message>
    <message>
        <source>Add Methods To Multiple Selected Objects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Note Line To Selected</source>
        <translation>Legg til notatlinje på valgte</translation>
    </message>
    <message>
        <source>Add Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add branch</source>
        <translation>Legg til filial</translation>
    </message>
    <message>
        <source>Add build.grp.</source>
        <translation>Legg til bygn.grp.</translation>
    </message>
    <message>
        <source>Add build.part</source>
        <translation>Legg til bygn.del</translation>
    </message>
    <message>
        <source>Add building</source>
        <translation>Legg til bygning</translation>
    </message>
    <message>
        <source>Add country</source>
        <translation>Legg til land</translation>
    </message>
    <message>
        <source>Add cust.grp.</source>
        <translation>Legg til kundegrp.</translation>
    </message>
    <message>
        <source>Add cust.part</source>
        <translation>Legg til kundedel</translation>
    </message>
    <message>
        <source>Add customer</source>
        <translation>Legg til kunde</translation>
    </message>
    <message>
        <source>Add floor</source>
        <translation>Legg til etasje</translation>
    </message>
    <message>
        <source>Add flr.grp.</source>
        <translation>Legg til etasjegrp.</translation>
    </message>
    <message>
        <source>Add flr.part</source>
        <translation>Legg til etasjedel</translation>
    </message>
    <message>
        <source>Add free text</source>
        <translation>Legg til fritekst</translation>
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
        <source>Add note</source>
        <translation>Legg til notat</translation>
    </message>
    <message>
        <source>Add object</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add region</source>
        <translation>Legg til region</translation>
    </message>
    <message>
        <source>Add space</source>
        <translation>Legg til rom</translation>
    </message>
    <message>
        <source>Add space grp.</source>
        <translation>Legg til romgrp.</translation>
    </message>
    <message>
        <source>Add space part</source>
        <translation>Legg til romdel</translation>
    </message>
    <message>
        <source>Adding Room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Additional Requirements</source>
        <translation>Tilleggskrav</translation>
    </message>
    <message>
        <source>Administration</source>
        <translation>Administrasjon</translation>
    </message>
    <message>
        <source>Administration Tools</source>
        <translation>Administrasjonsverktøy</translation>
    </message>
    <message>
        <source>Adresses</source>
        <translation>Adresser</translation>
    </message>
    <message>
        <source>Adresses-tab visible?</source>
        <translation>Fane for adresser synlig?</translation>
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
        <source>All (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Available</source>
        <translation type="unfinished"></translation>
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
        <source>All types</source>
        <translation>Alle typer</translation>
    </message>
    <message>
        <source>Allocated: %1   Free:%2</source>
        <translation>Allokert: %1   Ledig:%2</translation>
    </message>
    <message>
        <source>Alt. program %1</source>
        <translation>Alt. program %1</translation>
    </message>
    <message>
        <source>Alt. programcodes (P1: xxx) ...</source>
        <translation>Alt. programkoder (P1: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P2: xxx) ...</source>
        <translation>Alt. programkoder (P2: xxx) ...</translation>
    </message>
    <message>
        <source>Alt. programcodes (P3: xxx) ...</source>
        <translation>Alt. programkoder (P3: xxx) ...</translation>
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
        <source>Alternate SQL User-DB Name</source>
        <translation>Alternativt navn på SQL-brukerdatabase</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount:</source>
        <translation>Antall:</translation>
    </message>
    <message>
        <source>Are you sure that you want do search (and expand) on ALL customers?</source>
        <translation>Er du sikker på at du vil søke (og utvide) i ALLE kunder?</translation>
    </message>
    <message>
        <source>Are you sure that you want expand ALL customers?</source>
        <translation>Er du sikker på at du vil utvide ALLE kunder?</translation>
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
        <source>Are you sure that you want to delete this adress?</source>
        <translation>Er du sikker på at du vil slette denne adressen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this ceiling element?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this contact?</source>
        <translation>Er du sikker på at du vil slette denne kontakten?</translation>
    </message>
    <message>
        <source>Are you sure that you want to delete this digitizer profile?</source>
        <translation>Er du sikker på at du vil slette denne digitizerprofilen?</translation>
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
        <translation>Er du sikker på at du vil slette dette objektet&#13;
og tilknyttede elementer?</translation>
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
        <source>Are you sure that you want to load other user's option settings?</source>
        <translation>Er du sikker på at du vil laste inn en annen brukers innstillinger?</translation>
    </message>
    <message>
        <source>Are you sure that you want to move this object&#13;
and its connected elements?</source>
        <translation>Er du sikker på at du vil flytte dette objektet&#13;
og tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to print this screen?</source>
        <translation>Er du sikker på at du vil skrive ut denne skjermen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the customer-database?</source>
        <translation>Er du sikker på at du vil reparere kundedatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to repair the user-database?</source>
        <translation>Er du sikker på at du vil reparere brukerdatabasen?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset all option setup to default?</source>
        <translation>Er du sikker på at du vil tilbakestille alle innstillinger til standard?</translation>
    </message>
    <message>
        <source>Are you sure that you want to reset workstate for all customer related levels?</source>
        <translation>Er du sikker på at du vil tilbakestille arbeidsstatus for alle kunderelaterte nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set "ready for updateimport" workstate to all customer related levels?</source>
        <translation>Er du sikker på at du vil sette arbeidsstatus "klar for oppdateringsimport" på alle kunderelaterte nivåer?</translation>
    </message>
    <message>
        <source>Are you sure that you want to set/overwrite all selected levels doornumber with the registered id/index?</source>
        <translation>Er du sikker på at du vil sette/overskrive dørnummeret på alle valgte nivåer med registrert id/indeks?</translation>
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
        <source>Area view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area-based time data</source>
        <translation>Arealbaserte tidsdata</translation>
    </message>
    <message>
        <source>Area/Circumf.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow cursor</source>
        <translation>Pilmarkør</translation>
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
        <source>Assign basismodel:</source>
        <translation>Tildel basismodell:</translation>
    </message>
    <message>
        <source>Assign department:</source>
        <translation>Tildel avdeling:</translation>
    </message>
    <message>
        <source>Assign quality profile:</source>
        <translation>Tildel kvalitetsprofil:</translation>
    </message>
    <message>
        <source>Assign selected symbol to a room</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Assign serviceprofile:</source>
        <translation>Tildel serviceprofil:</translation>
    </message>
    <message>
        <source>Assign workplan:</source>
        <translation>Tildel arbeidsplan:</translation>
    </message>
    <message>
        <source>Assigned workplans</source>
        <translation type="unfinished"></translation>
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
        <source>At most %1 items can be marked.</source>
        <translation type="unfinished"></translation>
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
        <source>Automatic Log-in</source>
        <translation>Automatisk pålogging</translation>
    </message>
    <message>
        <source>Automatic Log-in:</source>
        <translation>Automatisk pålogging:</translation>
    </message>
    <message>
        <source>Automatic Log-on with entered ID and Password.&#13;
The default user ID is 9999, with the log-in password the installation set.&#13;
&#13;
(Remember to activate!)</source>
        <translation>Automatisk pålogging med angitt ID og passord.&#13;
Standard bruker-ID er 9999, med påloggingspassordet installasjonen har satt.&#13;
&#13;
(Husk å aktivere!)</translation>
    </message>
    <message>
        <source>Automatic fill our requirement default value, when inspection of room is done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic log-in activated...</source>
        <translation>Automatisk pålogging aktivert...</translation>
    </message>
    <message>
        <source>Automatic suggest an door no. on creation.</source>
        <translation>Foreslå automatisk et dørnr. ved opprettelse.</translation>
    </message>
    <message>
        <source>Automatic suggest an id on creation of rooms.</source>
        <translation>Foreslå automatisk en id ved opprettelse av rom.</translation>
    </message>
    <message>
        <source>Automatically accept 'delete' actions...</source>
        <translation>Godta 'slett'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically accept 'drag and drop' actions...</source>
        <translation>Godta 'dra og slipp'-handlinger automatisk...</translation>
    </message>
    <message>
        <source>Automatically get all the connected methods.</source>
        <translation>Hent automatisk alle tilknyttede metoder.</translation>
    </message>
    <message>
        <source>Automatically get the 'standard methods'.</source>
        <translation>Hent automatisk 'standardmetodene'.</translation>
    </message>
    <message>
        <source>Automation</source>
        <translation>Automatisering</translation>
    </message>
    <message>
        <source>Automation, Other.........</source>
        <translation>Automatisering, annet.........</translation>
    </message>
    <message>
        <source>Automation, other</source>
        <translation>Automatisering, annet</translation>
    </message>
    <message>
        <source>Average daily costs</source>
        <translation>Gjennomsnittlig daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily costs_Short</source>
        <translation>Gj.sn. daglig kostnad</translation>
    </message>
    <message>
        <source>Average daily time</source>
        <translation>Gjennomsnittlig daglig tid</translation>
    </message>
    <message>
        <source>Average daily time/costs</source>
        <translation>Gjennomsnittlig daglig tid/kostnad</translation>
    </message>
    <message>
        <source>Average daily working area, #</source>
        <translation>Gjennomsnittlig daglig arbeidsareal, #</translation>
    </message>
    <message>
        <source>Avg. daily time</source>
        <translation>Gj.sn. daglig tid</translation>
    </message>
    <message>
        <source>Axis, Grids and Guidelines</source>
        <translation>Akser, rutenett og hjelpelinjer</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup amounts</source>
        <translation>Antall sikkerhetskopier</translation>
    </message>
    <message>
        <source>Backup sets</source>
        <translation>Sikkerhetskopisett</translation>
    </message>
    <message>
        <source>Backups</source>
        <translation>Sikkerhetskopier</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basis &amp;Models</source>
        <translation>&amp;Basismodeller</translation>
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
        <source>Basis Set</source>
        <translation>Basissett</translation>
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
        <source>Behind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beta</source>
        <translation>Beta</translation>
    </message>
    <message>
        <source>Bitmap</source>
        <translation type="unfinished"></translation>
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
        <source>Blending (fade):</source>
        <translation>Toning (fade):</translation>
    </message>
    <message>
        <source>Blending functionality</source>
        <translation>Toningsfunksjonalitet</translation>
    </message>
    <message>
        <source>Both basis and trim work</source>
        <translation type="unfinished"></translation>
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
        <source>Building Group</source>
        <translation>Bygningsgruppe</translation>
    </message>
    <message>
        <source>Building Part</source>
        <translation>Bygningsdel</translation>
    </message>
    <message>
        <source>Building number</source>
        <translation>Bygningsnummer</translation>
    </message>
    <message>
        <source>Buildings</source>
        <translation>Bygninger</translation>
    </message>
    <message>
        <source>Button</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD - Axis, Grids and Guidelines.....</source>
        <translation>CAD - akser, rutenett og hjelpelinjer.....</translation>
    </message>
    <message>
        <source>CAD Drawing:</source>
        <translation>CAD-tegning:</translation>
    </message>
    <message>
        <source>CAD Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CAD Options.........</source>
        <translation>CAD-innstillinger.........</translation>
    </message>
    <message>
        <source>CAD options</source>
        <translation>CAD-innstillinger</translation>
    </message>
    <message>
        <source>CAD options (Kalvora) (*.opt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculate Accumulated Sums...</source>
        <translation>Beregner akkumulerte summer...</translation>
    </message>
    <message>
        <source>Calculate Areas On / Off (Professional / Draft)</source>
        <translation>Beregn arealer av/på (profesjonell / utkast)</translation>
    </message>
    <message>
        <source>Calculate level when changed and saved.</source>
        <translation>Beregn nivå når det er endret og lagret.</translation>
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
        <source>Can not move the selected level. Has the same User ID as another under "New Parent".</source>
        <translation>Det valgte nivået kan ikke flyttes. Det har samme bruker-ID som et annet under "Ny overordnet".</translation>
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
        <translation>Kan ikke opprette filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot open file "%1". %2</source>
        <translation>Kan ikke åpne filen "%1". %2</translation>
    </message>
    <message>
        <source>Cannot write the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Caps lock: ON</source>
        <translation>Caps Lock: PÅ</translation>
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
        <source>Change Connection Info</source>
        <translation>Endre tilknytningsinfo</translation>
    </message>
    <message>
        <source>Change Customerdatabase</source>
        <translation>Bytt kundedatabase</translation>
    </message>
    <message>
        <source>Change Directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Pass&amp;word</source>
        <translation>Endre pass&amp;ord</translation>
    </message>
    <message>
        <source>Change Time &amp;Format</source>
        <translation>Endre tids&amp;format</translation>
    </message>
    <message>
        <source>Change Time Format</source>
        <translation>Endre tidsformat</translation>
    </message>
    <message>
        <source>Change User&amp;database ...</source>
        <translation>Bytt bruker&amp;database ...</translation>
    </message>
    <message>
        <source>Change User-database</source>
        <translation>Bytt brukerdatabase</translation>
    </message>
    <message>
        <source>Change User-database (Current: %1)</source>
        <translation>Bytt brukerdatabase (gjeldende: %1)</translation>
    </message>
    <message>
        <source>Change User-database (Server)  (Current: %1)</source>
        <translation>Bytt brukerdatabase (server)  (gjeldende: %1)</translation>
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
        <source>Change font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change format</source>
        <translation>Endre format</translation>
    </message>
    <message>
        <source>Change incorrect programcodes?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change or Create a New Customerdatabase</source>
        <translation>Bytt eller opprett en ny kundedatabase</translation>
    </message>
    <message>
        <source>Change the User Index</source>
        <translation>Endre brukerindeksen</translation>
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
        <source>Change value</source>
        <translation>Endre verdi</translation>
    </message>
    <message>
        <source>Change...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing drawing quality ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check HKEY_CLASSES_ROOT for SQLOLEDB Enumerators</source>
        <translation>Kontroller HKEY_CLASSES_ROOT for SQLOLEDB-enumeratorer</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Se etter oppdateringer</translation>
    </message>
    <message>
        <source>Checking data...</source>
        <translation>Kontrollerer data...</translation>
    </message>
    <message>
        <source>Checking website for updates.  Please wait...</source>
        <translation>Søker etter oppdateringer på nettstedet.  Vent litt...</translation>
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
        <translation>Velg hvordan innsettingen av elementet skal håndteres:</translation>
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
        <source>Circumference based</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning</source>
        <translation>Rengjøring</translation>
    </message>
    <message>
        <source>Cleaning Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cleaning days</source>
        <translation>Rengjøringsdager</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Tøm</translation>
    </message>
    <message>
        <source>Clear Workstate</source>
        <translation>Fjern arbeidsstatus</translation>
    </message>
    <message>
        <source>Clear Workstate (Customer and all sub levels)</source>
        <translation>Fjern arbeidsstatus (kunde og alle undernivåer)</translation>
    </message>
    <message>
        <source>Clear Workstate (incl. sub levels)</source>
        <translation>Fjern arbeidsstatus (inkl. undernivåer)</translation>
    </message>
    <message>
        <source>Clear all selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the selected digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cmin</source>
        <translation>Cmin</translation>
    </message>
    <message>
        <source>Cmin - Centi minutes</source>
        <translation>Cmin - centiminutter</translation>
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
        <source>Collapse</source>
        <translation>Slå sammen</translation>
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
        <source>Columns</source>
        <translation>Kolonner</translation>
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
        <source>Confirm</source>
        <translation>Bekreft</translation>
    </message>
    <message>
        <source>Confirm to save the changes to the properties?</source>
        <translation>Bekreft at endringene i egenskapene skal lagres?</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Koble til</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Tilkoblet</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Contact Types</source>
        <translation>Kontakttyper</translation>
    </message>
    <message>
        <source>Contact-tab visible?</source>
        <translation>Fane for kontakter synlig?</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopier</translation>
    </message>
    <message>
        <source>Copy (and overwrite) doornumber</source>
        <translation>Kopier (og overskriv) dørnummer</translation>
    </message>
    <message>
        <source>Copy Methods From PlanType %1</source>
        <translation>Kopier metoder fra plantype %1</translation>
    </message>
    <message>
        <source>Copy Object Details From This Basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy PlanTypes</source>
        <translation>Kopier plantyper</translation>
    </message>
    <message>
        <source>Copy Selected Basismodel Object Details To All Selected Basismodel (In This View).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy To Clipboard</source>
        <translation>Kopier til utklippstavlen</translation>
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
        <source>Copy selected levels id to (door)number</source>
        <translation>Kopier valgte nivåers id til (dør)nummer</translation>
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
        <translation>Kopierer</translation>
    </message>
    <message>
        <source>Copying... (Press Esc to cancel)</source>
        <translation>Kopierer... (trykk Esc for å avbryte)</translation>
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
        <source>Cost/round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost/year</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kostnader</translation>
    </message>
    <message>
        <source>Costs per 2 weeks</source>
        <translation>Kostnad per 2 uker</translation>
    </message>
    <message>
        <source>Costs per 2 weeks_Short</source>
        <translation>Kostnad/2 uker</translation>
    </message>
    <message>
        <source>Costs per 3 weeks</source>
        <translation>Kostnad per 3 uker</translation>
    </message>
    <message>
        <source>Costs per 3 weeks_Short</source>
        <translation>Kostnad/3 uker</translation>
    </message>
    <message>
        <source>Costs per 4 weeks</source>
        <translation>Kostnad per 4 uker</translation>
    </message>
    <message>
        <source>Costs per 4 weeks_Short</source>
        <translation>Kostnad/4 uker</translation>
    </message>
    <message>
        <source>Costs per cleaningday</source>
        <translation>Kostnad per rengjøringsdag</translation>
    </message>
    <message>
        <source>Costs per cleaningday_Short</source>
        <translation>Kostnad/rengj.dag</translation>
    </message>
    <message>
        <source>Costs per half year</source>
        <translation>Kostnad per halvår</translation>
    </message>
    <message>
        <source>Costs per half year_Short</source>
        <translation>Kostnad/halvår</translation>
    </message>
    <message>
        <source>Costs per month</source>
        <translation>Kostnad per måned</translation>
    </message>
    <message>
        <source>Costs per month_Short</source>
        <translation>Kostnad/måned</translation>
    </message>
    <message>
        <source>Costs per period</source>
        <translation>Kostnad per periode</translation>
    </message>
    <message>
        <source>Costs per period_Short</source>
        <translation>Kostnad/periode</translation>
    </message>
    <message>
        <source>Costs per quarter year</source>
        <translation>Kostnad per kvartal</translation>
    </message>
    <message>
        <source>Costs per quarter year_Short</source>
        <translation>Kostnad/kvartal</translation>
    </message>
    <message>
        <source>Costs per week</source>
        <translation>Kostnad per uke</translation>
    </message>
    <message>
        <source>Costs per week_Short</source>
        <translation>Kostnad/uke</translation>
    </message>
    <message>
        <source>Costs per year</source>
        <translation>Kostnad per år</translation>
    </message>
    <message>
        <source>Costs per year_Short</source>
        <translation>Kostnad/år</translation>
    </message>
    <message>
        <source>Could not connect to web-server, while attempting to look for updates.&#13;
Please switch off automatic look for updates in system settings, if this continues on every program start.</source>
        <translation>Kunne ikke koble til webserveren under søk etter oppdateringer.&#13;
Slå av automatisk søk etter oppdateringer i systeminnstillingene hvis dette skjer ved hver programstart.</translation>
    </message>
    <message>
        <source>Could not connect to web-server...</source>
        <translation>Kunne ikke koble til webserveren...</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Antall</translation>
    </message>
    <message>
        <source>Count All Dublets</source>
        <translation>Tell alle duplikater</translation>
    </message>
    <message>
        <source>Count Dublets Of Selected Unique ID</source>
        <translation>Tell duplikater av valgt unik ID</translation>
    </message>
    <message>
        <source>Counted at this point</source>
        <translation>Telt på dette punktet</translation>
    </message>
    <message>
        <source>Counter:</source>
        <translation>Teller:</translation>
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
        <source>Create new Adress</source>
        <translation>Opprett ny adresse</translation>
    </message>
    <message>
        <source>Create new Contact</source>
        <translation>Opprett ny kontakt</translation>
    </message>
    <message>
        <source>Create new Object</source>
        <translation>Opprett nytt objekt</translation>
    </message>
    <message>
        <source>Create rooms with drawing from active DXF layer with "closed polylines"</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created: %1</source>
        <translation>Opprettet: %1</translation>
    </message>
    <message>
        <source>Creating Rooms from DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating customer record from default data...</source>
        <translation>Oppretter kundepost fra standarddata...</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterier</translation>
    </message>
    <message>
        <source>Cross cursor</source>
        <translation>Kryssmarkør</translation>
    </message>
    <message>
        <source>Cts output flow control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Klipp &amp;ut</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Valuta</translation>
    </message>
    <message>
        <source>Current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current DB:</source>
        <translation>Gjeldende DB:</translation>
    </message>
    <message>
        <source>Current DB: %1</source>
        <translation>Gjeldende DB: %1</translation>
    </message>
    <message>
        <source>Current area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current basis model set:</source>
        <translation>Gjeldende basismodellsett:</translation>
    </message>
    <message>
        <source>Current connection to digitizer:</source>
        <translation>Gjeldende tilkobling til digitizer:</translation>
    </message>
    <message>
        <source>Current location:</source>
        <translation>Gjeldende plassering:</translation>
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
        <source>Current userdatabase information:</source>
        <translation>Informasjon om gjeldende brukerdatabase:</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Customer Correction Center</source>
        <translation>Kundekorreksjonssenter</translation>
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
        <translation>Kundeinnstillinger</translation>
    </message>
    <message>
        <source>Customer Part</source>
        <translation>Kundedel</translation>
    </message>
    <message>
        <source>Customer are missing needed connections</source>
        <translation>Kunden mangler nødvendige tilknytninger</translation>
    </message>
    <message>
        <source>Customer database:
%1</source>
        <translation>Kundedatabase:
%1</translation>
    </message>
    <message>
        <source>Customer number</source>
        <translation>Kundenummer</translation>
    </message>
    <message>
        <source>Customer related costs</source>
        <translation>Kunderelaterte kostnader</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Kunder</translation>
    </message>
    <message>
        <source>Cutting... (Press Esc to cancel)</source>
        <translation>Klipper ut... (trykk Esc for å avbryte)</translation>
    </message>
    <message>
        <source>D&amp;rawing</source>
        <translation>&amp;Tegning</translation>
    </message>
    <message>
        <source>D&amp;utch</source>
        <translation>Nede&amp;rlandsk</translation>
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
        <source>DXF drawing (*.DXF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Daglig</translation>
    </message>
    <message>
        <source>Darken selected levels while grid is on.</source>
        <translation>Gjør valgte nivåer mørkere mens rutenettet er på.</translation>
    </message>
    <message>
        <source>Data Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data is moved to another customer or another relation.&#13;
Relation to Department and workplan data will be lost !!!&#13;
&#13;
DATA IS COPIED: To be sure that the data is not damaged, we will copy it instead of moving it.&#13;
Please delete the original data afterwards.&#13;
&#13;
Are you sure that you want to move this data&#13;
and its connected elements?</source>
        <translation>Data flyttes til en annen kunde eller en annen relasjon.&#13;
Relasjonen til avdelings- og arbeidsplandata går tapt !!!&#13;
&#13;
DATA KOPIERES: For å sikre at data ikke skades, kopierer vi dem i stedet for å flytte dem.&#13;
Slett de opprinnelige dataene etterpå.&#13;
&#13;
Er du sikker på at du vil flytte disse dataene&#13;
og tilknyttede elementer?</translation>
    </message>
    <message>
        <source>Database Object Information</source>
        <translation>Informasjon om databaseobjekt</translation>
    </message>
    <message>
        <source>Database Options - Contacts.........</source>
        <translation>Databaseinnstillinger - kontakter.........</translation>
    </message>
    <message>
        <source>Database Options - Furnish levels.........</source>
        <translation>Databaseinnstillinger - møbleringsnivåer.........</translation>
    </message>
    <message>
        <source>Database Options - ISO codes.........</source>
        <translation>Databaseinnstillinger - ISO-koder.........</translation>
    </message>
    <message>
        <source>Database Options - Symbol Layers.........</source>
        <translation>Databaseinnstillinger - symbollag.........</translation>
    </message>
    <message>
        <source>Database Options.........</source>
        <translation>Databaseinnstillinger.........</translation>
    </message>
    <message>
        <source>Database Repair Tool</source>
        <translation>Databasereparasjonsverktøy</translation>
    </message>
    <message>
        <source>Database options</source>
        <translation>Databaseinnstillinger</translation>
    </message>
    <message>
        <source>Date mask</source>
        <translation>Datomaske</translation>
    </message>
    <message>
        <source>Date: #1   Time: #2   /#3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day(s)</source>
        <translation>Dag(er)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimals</source>
        <translation>Desimaler</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Default &amp;Customer Options ...</source>
        <translation>Standard &amp;kundeinnstillinger ...</translation>
    </message>
    <message>
        <source>Default &amp;User Options ...</source>
        <translation>Standard br&amp;ukerinnstillinger ...</translation>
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
        <source>Delete ALL drawing data on selected room(s)</source>
        <translation>Slett ALLE tegningsdata på valgte rom</translation>
    </message>
    <message>
        <source>Delete Drawing</source>
        <translation>Slett tegning</translation>
    </message>
    <message>
        <source>Delete Last Point</source>
        <translation>Slett siste punkt</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>Slett valgte</translation>
    </message>
    <message>
        <source>Delete Specific Note Line From Selected</source>
        <translation>Slett bestemt notatlinje fra valgte</translation>
    </message>
    <message>
        <source>Delete all objects of the %1 marked levels? This cannot be undone.</source>
        <translation>Slette alle objekter på de %1 merkede nivåene? Dette kan ikke angres.</translation>
    </message>
    <message>
        <source>Delete comment information</source>
        <translation>Slett kommentarinformasjon</translation>
    </message>
    <message>
        <source>Delete current selected Adress</source>
        <translation>Slett den valgte adressen</translation>
    </message>
    <message>
        <source>Delete current selected Contact</source>
        <translation>Slett den valgte kontakten</translation>
    </message>
    <message>
        <source>Delete current selected object</source>
        <translation>Slett det valgte objektet</translation>
    </message>
    <message>
        <source>Delete free text information</source>
        <translation>Slett fritekstinformasjon</translation>
    </message>
    <message>
        <source>Delete last point</source>
        <translation>Sletter det siste punktet</translation>
    </message>
    <message>
        <source>Delete lines from the selected room(s)</source>
        <translation>Slett linjer fra de valgte rommene</translation>
    </message>
    <message>
        <source>Delete specific free drawing text line from selected</source>
        <translation>Slett bestemt fri tegningstekstlinje fra valgte</translation>
    </message>
    <message>
        <source>Delete text from selected room(s)</source>
        <translation>Slett tekst fra valgte rom</translation>
    </message>
    <message>
        <source>Deletes the selected levels drawing data,&#13;
even thou you are not on the drawing tabsheet.</source>
        <translation>Sletter tegningsdataene til de valgte nivåene,&#13;
selv om du ikke er på fanen Tegning.</translation>
    </message>
    <message>
        <source>Deleting</source>
        <translation>Sletter</translation>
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
        <source>Dep.</source>
        <translation>Avd.</translation>
    </message>
    <message>
        <source>Department</source>
        <translation>Avdeling</translation>
    </message>
    <message>
        <source>Department Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Department Type Name Settings</source>
        <translation>Innstillinger for avdelingstypenavn</translation>
    </message>
    <message>
        <source>Department data</source>
        <translation>Avdelingsdata</translation>
    </message>
    <message>
        <source>Department related costs</source>
        <translation>Avdelingsrelaterte kostnader</translation>
    </message>
    <message>
        <source>Departments</source>
        <translation>Avdelinger</translation>
    </message>
    <message>
        <source>Departments, Type %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description is equal to program code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Detaljer</translation>
    </message>
    <message>
        <source>Dev. options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deve&amp;loper</source>
        <translation>&amp;Utvikler</translation>
    </message>
    <message>
        <source>Developer related options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digiti&amp;zer Active / ON</source>
        <translation>Digiti&amp;zer aktiv / PÅ</translation>
    </message>
    <message>
        <source>Digitizer</source>
        <translation>Digitizer</translation>
    </message>
    <message>
        <source>Digitizer Settings</source>
        <translation>Digitizerinnstillinger</translation>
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
        <translation>Digitizer-innstillinger</translation>
    </message>
    <message>
        <source>Directory</source>
        <translation>Mappe</translation>
    </message>
    <message>
        <source>Disabled, no syncronization</source>
        <translation>Deaktivert, ingen synkronisering</translation>
    </message>
    <message>
        <source>Disables the blending on "slow" computers.</source>
        <translation>Slår av toningen på "trege" datamaskiner.</translation>
    </message>
    <message>
        <source>Disconnected</source>
        <translation>Frakoblet</translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display the room texts (On/Off)</source>
        <translation>Vis romtekstene (av/på)</translation>
    </message>
    <message>
        <source>Displayed time format.........</source>
        <translation>Vist tidsformat.........</translation>
    </message>
    <message>
        <source>Displayed time/costs formats</source>
        <translation>Viste formater for tid/kostnader</translation>
    </message>
    <message>
        <source>Distribution &amp;Key ...</source>
        <translation>Fordelings&amp;nøkkel ...</translation>
    </message>
    <message>
        <source>Division by zero</source>
        <translation>Divisjon med null</translation>
    </message>
    <message>
        <source>Do not automatically connect any methods.</source>
        <translation>Ikke knytt noen metoder automatisk.</translation>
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
        <source>Do&amp;wnload ...</source>
        <translation>&amp;Last ned ...</translation>
    </message>
    <message>
        <source>Dock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Don't recalulate</source>
        <translation>Ikke beregn på nytt</translation>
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
        <translation>Ikke lagre objekt</translation>
    </message>
    <message>
        <source>Don't show any warning</source>
        <translation>Ikke vis noen advarsel</translation>
    </message>
    <message>
        <source>Don't show this message again.</source>
        <translation>Ikke vis denne meldingen igjen.</translation>
    </message>
    <message>
        <source>Done...</source>
        <translation>Ferdig...</translation>
    </message>
    <message>
        <source>Doublets found on NIR Risc Point data in inspection - They will be deleted before import !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Last ned</translation>
    </message>
    <message>
        <source>Download NOT OK</source>
        <translation>Nedlasting IKKE OK</translation>
    </message>
    <message>
        <source>Download OK</source>
        <translation>Nedlasting OK</translation>
    </message>
    <message>
        <source>Download?</source>
        <translation>Laste ned?</translation>
    </message>
    <message>
        <source>Downloading file %1 of %2 ...</source>
        <translation>Laster ned fil %1 av %2 ...</translation>
    </message>
    <message>
        <source>Downloading file: %1...</source>
        <translation>Laster ned fil: %1...</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing</source>
        <translation>Tegning</translation>
    </message>
    <message>
        <source>Drawing Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drawing format</source>
        <translation>Tegningsformat</translation>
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
        <source>Drawing/Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drive</source>
        <translation>Stasjon</translation>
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
        <source>E&amp;xit</source>
        <translation>&amp;Avslutt</translation>
    </message>
    <message>
        <source>E&amp;xport To Excel ...</source>
        <translation>Eksporter til E&amp;xcel ...</translation>
    </message>
    <message>
        <source>ERROR! - Column already used!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXPAND ALL</source>
        <translation>UTVID ALLE</translation>
    </message>
    <message>
        <source>Ec&amp;onomy</source>
        <translation>&amp;Økonomi</translation>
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
        <source>Edit Grid</source>
        <translation>Rediger rutenett</translation>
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
        <source>Enhanced Metafile (EMF)</source>
        <translation>Enhanced Metafile (EMF)</translation>
    </message>
    <message>
        <source>Enter name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Feil</translation>
    </message>
    <message>
        <source>Error changing Alternate SQL User-DB Name!</source>
        <translation>Feil ved endring av alternativt navn på SQL-brukerdatabase!</translation>
    </message>
    <message>
        <source>Error color, general errors in input/output</source>
        <translation>Feilfarge, generelle feil i inn-/utdata</translation>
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
        <translation>Feil ved import.</translation>
    </message>
    <message>
        <source>Error in size selection</source>
        <translation>Feil i valg av størrelse</translation>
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
        <source>Error loading list!</source>
        <translation>Feil ved innlesing av listen!</translation>
    </message>
    <message>
        <source>Error translating the code!</source>
        <translation>Feil ved oversettelse av koden!</translation>
    </message>
    <message>
        <source>Error undoing!</source>
        <translation>Feil ved angring!</translation>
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
        <source>Every 14th day</source>
        <translation>Hver 14. dag</translation>
    </message>
    <message>
        <source>Every 2nd day</source>
        <translation>Annenhver dag</translation>
    </message>
    <message>
        <source>Every 2nd period</source>
        <translation>Annenhver periode</translation>
    </message>
    <message>
        <source>Every 3rd period</source>
        <translation>Hver 3. periode</translation>
    </message>
    <message>
        <source>Every 4th period</source>
        <translation>Hver 4. periode</translation>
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
        <source>Expires at:</source>
        <translation>Utløper:</translation>
    </message>
    <message>
        <source>Explorer</source>
        <translation>Utforsker</translation>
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
        <source>Export Database Options...</source>
        <translation>Eksporter databaseinnstillinger...</translation>
    </message>
    <message>
        <source>Export System Options...</source>
        <translation>Eksporter systeminnstillinger...</translation>
    </message>
    <message>
        <source>Export User Options...</source>
        <translation>Eksporter brukerinnstillinger...</translation>
    </message>
    <message>
        <source>Export database options</source>
        <translation>Eksporter databaseinnstillinger</translation>
    </message>
    <message>
        <source>Export system options</source>
        <translation>Eksporter systeminnstillinger</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expose</source>
        <translation>Fremhev</translation>
    </message>
    <message>
        <source>External Drawings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>External drawings ...</source>
        <translation>Eksterne tegninger ...</translation>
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
        <source>FAILED !!!</source>
        <translation>MISLYKTES !!!</translation>
    </message>
    <message>
        <source>FTE</source>
        <translation>FTE</translation>
    </message>
    <message>
        <source>FTE - Full-time Equivalent</source>
        <translation>FTE - fulltidsekvivalent</translation>
    </message>
    <message>
        <source>FTE: Full-time equivalent</source>
        <translation>FTE: Fulltidsekvivalent</translation>
    </message>
    <message>
        <source>Factor info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create key %1</source>
        <translation>Kunne ikke opprette nøkkelen %1</translation>
    </message>
    <message>
        <source>Failed to delete key %1</source>
        <translation>Kunne ikke slette nøkkelen %1</translation>
    </message>
    <message>
        <source>Failed to delete value '%1'</source>
        <translation>Kunne ikke slette verdien '%1'</translation>
    </message>
    <message>
        <source>Failed to save the registry file</source>
        <translation>Kunne ikke lagre registerfilen</translation>
    </message>
    <message>
        <source>Failed to set data for '%1'</source>
        <translation>Kunne ikke angi data for '%1'</translation>
    </message>
    <message>
        <source>False</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Version: %1</source>
        <translation>Filversjon: %1</translation>
    </message>
    <message>
        <source>Filename</source>
        <translation>Filnavn</translation>
    </message>
    <message>
        <source>Find &amp;All</source>
        <translation>Søk all&amp;e</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <translation>Søk &amp;neste</translation>
    </message>
    <message>
        <source>Find 'lazy users'</source>
        <translation>Finn 'late brukere'</translation>
    </message>
    <message>
        <source>Find F&amp;irst</source>
        <translation>Søk &amp;første</translation>
    </message>
    <message>
        <source>Find Pr&amp;evious</source>
        <translation>Søk fo&amp;rrige</translation>
    </message>
    <message>
        <source>Find file</source>
        <translation>Finn fil</translation>
    </message>
    <message>
        <source>Fix "Unique ID" Problems On Customer</source>
        <translation>Rett "Unik ID"-problemer på kunde</translation>
    </message>
    <message>
        <source>Flip the background and foreground colors</source>
        <translation type="unfinished"></translation>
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
        <source>Floor Group</source>
        <translation>Etasjegruppe</translation>
    </message>
    <message>
        <source>Floor Part</source>
        <translation>Etasjedel</translation>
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
        <source>Floor info-tab visible?</source>
        <translation>Fane for gulvinfo synlig?</translation>
    </message>
    <message>
        <source>Floor number</source>
        <translation>Etasjenummer</translation>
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
        <source>Folder do NOT exist !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder is existing and OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder path</source>
        <translation>Mappebane</translation>
    </message>
    <message>
        <source>Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fonts</source>
        <translation>Skrifttyper</translation>
    </message>
    <message>
        <source>For Period(s)</source>
        <translation>For periode(r)</translation>
    </message>
    <message>
        <source>For example if a drawing is deleted and the room is deleted afterwards.</source>
        <translation>For eksempel hvis en tegning slettes og rommet slettes etterpå.</translation>
    </message>
    <message>
        <source>Force Changing "Unique ID" on Selected Levels</source>
        <translation>Tving endring av "Unik ID" på valgte nivåer</translation>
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
        <source>Found: %1 &#13;
&#13;
</source>
        <translation>Funnet: %1 &#13;
&#13;
</translation>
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
        <source>Freq</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freq&amp;uency Table</source>
        <translation>Frekvens&amp;tabell</translation>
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
        <source>Frequency &amp;Table ...</source>
        <translation>Frekvens&amp;tabell ...</translation>
    </message>
    <message>
        <source>Frequency Profile Connections</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency Profiles</source>
        <translation>Frekvensprofiler</translation>
    </message>
    <message>
        <source>Frequency Symbols</source>
        <translation>Frekvenssymboler</translation>
    </message>
    <message>
        <source>Frequency Symbols.........</source>
        <translation>Frekvenssymboler.........</translation>
    </message>
    <message>
        <source>Frequency Table</source>
        <translation>Frekvenstabell</translation>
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
        <source>From other user</source>
        <translation>Fra annen bruker</translation>
    </message>
    <message>
        <source>Full Collaps</source>
        <translation>Slå sammen alt</translation>
    </message>
    <message>
        <source>Full furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Function call</source>
        <translation>Funksjonskall</translation>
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
        <source>Furnish levels</source>
        <translation>Møbleringsnivåer</translation>
    </message>
    <message>
        <source>Future</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General Options.........</source>
        <translation>Generelle innstillinger.........</translation>
    </message>
    <message>
        <source>General options</source>
        <translation>Generelle innstillinger</translation>
    </message>
    <message>
        <source>Get a standard digitizer profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting Started (&amp;Quick Guide) ...</source>
        <translation>Kom i gang (hurtig&amp;veiledning) ...</translation>
    </message>
    <message>
        <source>Graph</source>
        <translation>Graf</translation>
    </message>
    <message>
        <source>Graphic Symbols</source>
        <translation>Grafiske symboler</translation>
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
        <source>Grids</source>
        <translation>Rutenett</translation>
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
        <source>H:M:&amp;S</source>
        <translation>T:M:&amp;S</translation>
    </message>
    <message>
        <source>Has one or more active inspections connected.&#13;
If this is a copy of the original database, please select "No" to keep inspection files...&#13;
&#13;
Should active inspection files be deleted?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Header text</source>
        <translation>Overskrift</translation>
    </message>
    <message>
        <source>Headline Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjelp</translation>
    </message>
    <message>
        <source>Help    </source>
        <translation>Hjelp   </translation>
    </message>
    <message>
        <source>Help (F1)</source>
        <translation>Hjelp (F1)</translation>
    </message>
    <message>
        <source>Help Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide Deleted Levels</source>
        <translation>Skjul slettede nivåer</translation>
    </message>
    <message>
        <source>Hide Time</source>
        <translation>Skjul tid</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hint and information line</source>
        <translation>Tips- og informasjonslinje</translation>
    </message>
    <message>
        <source>Home&amp;page ...</source>
        <translation>Hjemme&amp;side ...</translation>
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
        <source>Hours per week</source>
        <translation>Timer per uke</translation>
    </message>
    <message>
        <source>Hrs - Hours</source>
        <translation>Tim - timer</translation>
    </message>
    <message>
        <source>I&amp;mport ...</source>
        <translation>I&amp;mporter ...</translation>
    </message>
    <message>
        <source>I&amp;nactivate / Activate Level</source>
        <translation>I&amp;naktiver / aktiver nivå</translation>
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
        <source>ISO Codes...</source>
        <translation>ISO-koder...</translation>
    </message>
    <message>
        <source>ISO codes</source>
        <translation>ISO-koder</translation>
    </message>
    <message>
        <source>ISO-code</source>
        <translation>ISO-kode</translation>
    </message>
    <message>
        <source>If the effect of the blending in/out (fading) is slowing the performance of Kalvora, disable it here.</source>
        <translation>Hvis toningseffekten inn/ut (fading) gjør Kalvora tregere, kan den slås av her.</translation>
    </message>
    <message>
        <source>Ikke alle ok !</source>
        <translation>Ikke alle ok !</translation>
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
        <source>Import Database Options...</source>
        <translation>Importer databaseinnstillinger...</translation>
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
        <source>Import System Options...</source>
        <translation>Importer systeminnstillinger...</translation>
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
        <source>Import User Options...</source>
        <translation>Importer brukerinnstillinger...</translation>
    </message>
    <message>
        <source>Import WorkPlan Object Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import database options</source>
        <translation>Importer databaseinnstillinger</translation>
    </message>
    <message>
        <source>Import system data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import system options</source>
        <translation>Importer systeminnstillinger</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only room groups, rooms and room parts in result.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include workplan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inconsistency Error !</source>
        <translation>Uoverensstemmelse !</translation>
    </message>
    <message>
        <source>Inconsistency between Password and Verification.  Please try again.</source>
        <translation>Passord og bekreftelse stemmer ikke overens.  Prøv igjen.</translation>
    </message>
    <message>
        <source>Incorrect object header.</source>
        <translation>Feil objekthode.</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Index/Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Info:</source>
        <translation>Info:</translation>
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
        <source>Information:</source>
        <translation>Informasjon:</translation>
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
        <source>Initials</source>
        <translation>Initialer</translation>
    </message>
    <message>
        <source>Inits.:</source>
        <translation>Initialer:</translation>
    </message>
    <message>
        <source>Input 'Today's code' for user %1:</source>
        <translation>Skriv inn 'Dagens kode' for bruker %1:</translation>
    </message>
    <message>
        <source>Input 'Today's code':</source>
        <translation>Skriv inn 'Dagens kode':</translation>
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
        <source>Input the alternate SQL User-DB name:</source>
        <translation>Skriv inn det alternative navnet på SQL-brukerdatabasen:</translation>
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
        <translation>Setter inn</translation>
    </message>
    <message>
        <source>Inserting rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inserting... (Press Esc to cancel)</source>
        <translation>Setter inn... (trykk Esc for å avbryte)</translation>
    </message>
    <message>
        <source>Inspect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection Result, Accepted/Rejected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspection select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspector</source>
        <translation>Inspektør</translation>
    </message>
    <message>
        <source>Integer overflow</source>
        <translation>Heltallsoverflyt</translation>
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
        <source>Invalid argument to date encode</source>
        <translation>Ugyldig argument til datokoding</translation>
    </message>
    <message>
        <source>Invalid argument to time encode</source>
        <translation>Ugyldig argument til tidskoding</translation>
    </message>
    <message>
        <source>Invalid class typecast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid data type for '%1'</source>
        <translation>Ugyldig datatype for '%1'</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Ugyldig flyttallsoperasjon</translation>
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
        <source>Invert Selection (&amp;Only Rooms)</source>
        <translation>Inverter merking (&amp;bare rom)</translation>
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
        <source>Issued at:</source>
        <translation>Utstedt:</translation>
    </message>
    <message>
        <source>It's not possible to assign Inactivity through current selected grid type.&#13;
Please select activity status as grid type for this assignment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kalvora %1</source>
        <translation>Kalvora %1</translation>
    </message>
    <message>
        <source>Kalvora - Policy Editor</source>
        <translation>Kalvora - Policy Editor</translation>
    </message>
    <message>
        <source>Kalvora Policy Editor</source>
        <translation>Kalvora Policy Editor</translation>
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
        <source>Key info</source>
        <translation>Nøkkelinfo</translation>
    </message>
    <message>
        <source>LOGIN !!!</source>
        <translation>INNLOGGING !!!</translation>
    </message>
    <message>
        <source>Lan&amp;guage</source>
        <translation>S&amp;pråk</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Last changed: %1</source>
        <translation>Sist endret: %1</translation>
    </message>
    <message>
        <source>Last search:	%1 days ago</source>
        <translation>Siste søk:	For %1 dager siden</translation>
    </message>
    <message>
        <source>Last search:	Today</source>
        <translation>Siste søk:	I dag</translation>
    </message>
    <message>
        <source>Last search:	Yesterday</source>
        <translation>Siste søk:	I går</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Lag</translation>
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
        <source>Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length Error !</source>
        <translation>Lengdefeil !</translation>
    </message>
    <message>
        <source>Level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level &amp;Graphics Properties</source>
        <translation>Egenskaper for nivå&amp;grafikk</translation>
    </message>
    <message>
        <source>Level And Tab Options.........</source>
        <translation>Innstillinger for nivå og faner.........</translation>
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
        <source>Level Graphics Tools</source>
        <translation>Verktøy for nivågrafikk</translation>
    </message>
    <message>
        <source>Level Instructions...</source>
        <translation>Nivåinstrukser...</translation>
    </message>
    <message>
        <source>Level Maintenance</source>
        <translation>Nivåvedlikehold</translation>
    </message>
    <message>
        <source>Level Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Level and tab options</source>
        <translation>Innstillinger for nivå og faner</translation>
    </message>
    <message>
        <source>Level data</source>
        <translation>Nivådata</translation>
    </message>
    <message>
        <source>Level graphics part size must be between 1 and 50.000 cm</source>
        <translation>Størrelsen på en del av nivågrafikken må være mellom 1 og 50 000 cm</translation>
    </message>
    <message>
        <source>Level information</source>
        <translation>Nivåinformasjon</translation>
    </message>
    <message>
        <source>LevelType:</source>
        <translation>Nivåtype:</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Lett</translation>
    </message>
    <message>
        <source>Light inventory, light floor</source>
        <translation>Lett inventar, lett gulv</translation>
    </message>
    <message>
        <source>Light inventory, no floor</source>
        <translation>Lett inventar, ikke gulv</translation>
    </message>
    <message>
        <source>Light inventory, thorough floor</source>
        <translation>Lett inventar, grundig gulv</translation>
    </message>
    <message>
        <source>Link References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List index out of bounds (%1)</source>
        <translation>Listeindeks utenfor grensene (%1)</translation>
    </message>
    <message>
        <source>Listview</source>
        <translation>Listevisning</translation>
    </message>
    <message>
        <source>Load option from other user...</source>
        <translation>Last inn innstillinger fra annen bruker...</translation>
    </message>
    <message>
        <source>Load option settings from user</source>
        <translation>Last inn innstillinger fra bruker</translation>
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
        <source>Loading</source>
        <translation>Laster inn</translation>
    </message>
    <message>
        <source>Loading Global data...</source>
        <translation>Laster inn globale data...</translation>
    </message>
    <message>
        <source>Loading Personnel...</source>
        <translation>Laster inn personale...</translation>
    </message>
    <message>
        <source>Loading Related Room Data...</source>
        <translation>Laster inn tilknyttede romdata...</translation>
    </message>
    <message>
        <source>Loading Sets...</source>
        <translation>Laster inn sett...</translation>
    </message>
    <message>
        <source>Loading default room texts</source>
        <translation>Laster inn standard romtekster</translation>
    </message>
    <message>
        <source>Loading finish...</source>
        <translation>Innlasting ferdig...</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Plassering</translation>
    </message>
    <message>
        <source>Lock/Unlock Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locked graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Login to ZVR Cloud</source>
        <translation>Logg på ZVR Cloud</translation>
    </message>
    <message>
        <source>Look for updates every</source>
        <translation>Se etter oppdateringer hver</translation>
    </message>
    <message>
        <source>Look for updates without asking first.</source>
        <translation>Se etter oppdateringer uten å spørre først.</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Maskin</translation>
    </message>
    <message>
        <source>Main</source>
        <translation>Hoved</translation>
    </message>
    <message>
        <source>Main Data</source>
        <translation>Hoveddata</translation>
    </message>
    <message>
        <source>Main Data  [%1 Marked]</source>
        <translation>Hoveddata  [%1 merket]</translation>
    </message>
    <message>
        <source>Mainly use</source>
        <translation>Hovedbruk</translation>
    </message>
    <message>
        <source>Maintenance</source>
        <translation>Vedlikehold</translation>
    </message>
    <message>
        <source>Maintenance Runtime Settings</source>
        <translation>Vedlikehold av kjøreinnstillinger</translation>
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
        <source>Make rooms transparent (on/off)&#13;
This function is especially useful while working with levelgraphics.</source>
        <translation>Gjør rom gjennomsiktige (av/på)&#13;
Denne funksjonen er spesielt nyttig når du arbeider med nivågrafikk.</translation>
    </message>
    <message>
        <source>Manually Selecting Customerdatabase...</source>
        <translation>Velg kundedatabase manuelt...</translation>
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
        <source>Measure length (Ruler)</source>
        <translation>Mål lengde (linjal)</translation>
    </message>
    <message>
        <source>Measure unit:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Middels</translation>
    </message>
    <message>
        <source>Memory Usage</source>
        <translation>Minnebruk</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Melding</translation>
    </message>
    <message>
        <source>Met&amp;hods</source>
        <translation>&amp;Metoder</translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method and placement of syncronization data</source>
        <translation>Metode og plassering av synkroniseringsdata</translation>
    </message>
    <message>
        <source>Methods</source>
        <translation>Metoder</translation>
    </message>
    <message>
        <source>Metric Unit System (cm/m/m2)</source>
        <translation>Metrisk enhetssystem (cm/m/m2)</translation>
    </message>
    <message>
        <source>Min - Minutes</source>
        <translation>Min - minutter</translation>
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
        <source>Minutes</source>
        <translation>Minutter</translation>
    </message>
    <message>
        <source>Missing Customer</source>
        <translation>Manglende kunde</translation>
    </message>
    <message>
        <source>Missing file</source>
        <translation>Manglende fil</translation>
    </message>
    <message>
        <source>Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Model Data:</source>
        <translation>Modelldata:</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Endre</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Månedlig</translation>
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
        <source>More than one room are selected as reciever of the dragged basismodel.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte basismodellen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged department.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte avdelingen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged quality profile.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte kvalitetsprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged serviceprofile.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte serviceprofilen.</translation>
    </message>
    <message>
        <source>More than one room are selected as reciever of the dragged workplan.</source>
        <translation>Mer enn ett rom er valgt som mottaker av den dratte arbeidsplanen.</translation>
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
        <source>Move D&amp;XF Graphics</source>
        <translation>Flytt D&amp;XF-grafikk</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move To &amp;Back</source>
        <translation>Flytt &amp;bakerst</translation>
    </message>
    <message>
        <source>Move To &amp;Front</source>
        <translation>Flytt &amp;fremst</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move in front of drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move selected graphics behind other graphics</source>
        <translation>Flytt valgt grafikk bak annen grafikk</translation>
    </message>
    <message>
        <source>Move selected graphics in front of other graphics</source>
        <translation>Flytt valgt grafikk foran annen grafikk</translation>
    </message>
    <message>
        <source>Move up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving (copying) room(s) etc.</source>
        <translation>Flytting (kopiering) av rom m.m.</translation>
    </message>
    <message>
        <source>Moving Object(s)</source>
        <translation>Flytting av objekt(er)</translation>
    </message>
    <message>
        <source>Multiselect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ei til alle</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Impurities</source>
        <translation>NIR-urenheter</translation>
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
        <source>NIR Profiles</source>
        <translation>NIR-profiler</translation>
    </message>
    <message>
        <source>NIR Risc Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NIR Risc Points</source>
        <translation>NIR-risikopunkter</translation>
    </message>
    <message>
        <source>NIR Room Status Information</source>
        <translation type="unfinished"></translation>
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
        <translation>Navn:</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Smal</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Sub</source>
        <translation>Ny under</translation>
    </message>
    <message>
        <source>New User-db</source>
        <translation>Ny brukerdatabase</translation>
    </message>
    <message>
        <source>New area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next group</source>
        <translation>Neste gruppe</translation>
    </message>
    <message>
        <source>Next level</source>
        <translation>Neste nivå</translation>
    </message>
    <message>
        <source>Next search:	%1</source>
        <translation>Neste søk:	%1</translation>
    </message>
    <message>
        <source>Next search:	At next pgm.start</source>
        <translation>Neste søk:	Ved neste programstart</translation>
    </message>
    <message>
        <source>Next search:	Never</source>
        <translation>Neste søk:	Aldri</translation>
    </message>
    <message>
        <source>Next search:	Tomorrow</source>
        <translation>Neste søk:	I morgen</translation>
    </message>
    <message>
        <source>Next visible item</source>
        <translation>Neste synlige element</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No acces to %1</source>
        <translation>Ingen tilgang til %1</translation>
    </message>
    <message>
        <source>No access</source>
        <translation>Ingen tilgang</translation>
    </message>
    <message>
        <source>No blend</source>
        <translation>Ingen toning</translation>
    </message>
    <message>
        <source>No blending in program</source>
        <translation>Ingen toning i programmet</translation>
    </message>
    <message>
        <source>No connection...</source>
        <translation>Ingen tilkobling...</translation>
    </message>
    <message>
        <source>No inspection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No inventory, light floor</source>
        <translation>Ikke inventar, lett gulv</translation>
    </message>
    <message>
        <source>No inventory, no floor</source>
        <translation>Ikke inventar, ikke gulv</translation>
    </message>
    <message>
        <source>No inventory, thorough floor</source>
        <translation>Ikke inventar, grundig gulv</translation>
    </message>
    <message>
        <source>No new program-update available!</source>
        <translation>Ingen ny programoppdatering tilgjengelig!</translation>
    </message>
    <message>
        <source>No recalculation</source>
        <translation>Ingen omberegning</translation>
    </message>
    <message>
        <source>No rooms could be made: select the level the rooms go under in the tree.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid usersetting-file.</source>
        <translation>Ingen gyldig brukerinnstillingsfil.</translation>
    </message>
    <message>
        <source>No work</source>
        <translation>Ikke arbeid</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>No. of decimals</source>
        <translation>Antall desimaler</translation>
    </message>
    <message>
        <source>No. of invisible lines</source>
        <translation>Antall usynlige linjer</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ingen</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal floor</source>
        <translation>Normalt gulv</translation>
    </message>
    <message>
        <source>Normal furnished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal inventory</source>
        <translation>Normalt inventar</translation>
    </message>
    <message>
        <source>Not counted at this point</source>
        <translation>Ikke telt på dette punktet</translation>
    </message>
    <message>
        <source>Not default font!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not implemented!</source>
        <translation>Ikke implementert!</translation>
    </message>
    <message>
        <source>Not shown</source>
        <translation>Ikke vist</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Notat</translation>
    </message>
    <message>
        <source>Note &amp; Log Options.........</source>
        <translation>Innstillinger for notater &amp; logg.........</translation>
    </message>
    <message>
        <source>Note &amp; Log options</source>
        <translation>Innstillinger for notater &amp; logg</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notater</translation>
    </message>
    <message>
        <source>Notes-tab visible?</source>
        <translation>Fane for notater synlig?</translation>
    </message>
    <message>
        <source>Num and Caps lock's current status</source>
        <translation>Gjeldende status for Num Lock og Caps Lock</translation>
    </message>
    <message>
        <source>Num lock: ON</source>
        <translation>Num Lock: PÅ</translation>
    </message>
    <message>
        <source>Num/Caps: OFF</source>
        <translation>Num/Caps: AV</translation>
    </message>
    <message>
        <source>Num/Caps: ON</source>
        <translation>Num/Caps: PÅ</translation>
    </message>
    <message>
        <source>Num/Caps: XXX</source>
        <translation>Num/Caps: XXX</translation>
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
        <source>OK !</source>
        <translation>OK !</translation>
    </message>
    <message>
        <source>ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ob&amp;jects</source>
        <translation>Ob&amp;jekter</translation>
    </message>
    <message>
        <source>Object</source>
        <translation type="unfinished"></translation>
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
        <source>Object Details...</source>
        <translation>Objektdetaljer...</translation>
    </message>
    <message>
        <source>Object Sets</source>
        <translation>Objektsett</translation>
    </message>
    <message>
        <source>Object could not be inserted here!</source>
        <translation>Objektet kunne ikke settes inn her!</translation>
    </message>
    <message>
        <source>Object name:</source>
        <translation>Objektnavn:</translation>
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
        <source>Objects</source>
        <translation>Objekter</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message>
        <source>On creating customer, suggest setting data relations</source>
        <translation>Ved opprettelse av kunde foreslås datatilknytninger</translation>
    </message>
    <message>
        <source>One or more programcodes is incorrect.&#13;
Please correct before you can save data.&#13;
&#13;
This could be caused due to earlier changed periodconnection&#13;
on the customers.</source>
        <translation>En eller flere programkoder er feil.&#13;
Rett dem før du kan lagre data.&#13;
&#13;
Dette kan skyldes en tidligere endret periodetilknytning&#13;
på kundene.</translation>
    </message>
    <message>
        <source>Online update</source>
        <translation>Nettoppdatering</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Åpne</translation>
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
        <translation>Åpne valgt database</translation>
    </message>
    <message>
        <source>Opening Database</source>
        <translation>Åpner database</translation>
    </message>
    <message>
        <source>Operation falure</source>
        <translation>Operasjonen mislyktes</translation>
    </message>
    <message>
        <source>Operation not allowed on sorted list</source>
        <translation>Operasjonen er ikke tillatt på en sortert liste</translation>
    </message>
    <message>
        <source>Operations with daily frequencies, will be executed in these periods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Optio&amp;ns ...</source>
        <translation>Innstilli&amp;nger ...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Innstillinger</translation>
    </message>
    <message>
        <source>Ord.days / Holidays / Total weeks</source>
        <translation>Vanl. dager / helligdager / uker totalt</translation>
    </message>
    <message>
        <source>Organization ID:</source>
        <translation>Organisasjons-ID:</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Annet</translation>
    </message>
    <message>
        <source>Other Methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other Options.........</source>
        <translation>Andre innstillinger.........</translation>
    </message>
    <message>
        <source>Other color....</source>
        <translation>Annen farge....</translation>
    </message>
    <message>
        <source>Other filepath information:</source>
        <translation>Annen filbaneinformasjon:</translation>
    </message>
    <message>
        <source>Other functions</source>
        <translation>Andre funksjoner</translation>
    </message>
    <message>
        <source>Other programs:</source>
        <translation>Andre programmer:</translation>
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
        <source>P&amp;atterns</source>
        <translation>Mø&amp;nstre</translation>
    </message>
    <message>
        <source>PDA / Folder name</source>
        <translation>PDA / mappenavn</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PRINT SCREEN: %1</source>
        <translation>SKRIV UT SKJERM: %1</translation>
    </message>
    <message>
        <source>Page 1</source>
        <translation>Side 1</translation>
    </message>
    <message>
        <source>Page 2</source>
        <translation>Side 2</translation>
    </message>
    <message>
        <source>Page setup...</source>
        <translation>Sideoppsett...</translation>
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
        <source>Paradox</source>
        <translation>Paradox</translation>
    </message>
    <message>
        <source>Parameter texts and standard values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters</source>
        <translation>Parametere</translation>
    </message>
    <message>
        <source>Parity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password Error !</source>
        <translation>Passordfeil !</translation>
    </message>
    <message>
        <source>Password should have a minimum length of %1 characters.  Please try again.</source>
        <translation>Passordet må være minst %1 tegn langt.  Prøv igjen.</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passord:</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Mønster</translation>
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
        <source>Pause Sync</source>
        <translation>Sett synkronisering på pause</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Period Type</source>
        <translation type="unfinished"></translation>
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
        <source>Periodic 1</source>
        <translation>Periodisk 1</translation>
    </message>
    <message>
        <source>Periodic 1 Work</source>
        <translation>Periodisk arbeid 1</translation>
    </message>
    <message>
        <source>Periodic 2</source>
        <translation>Periodisk 2</translation>
    </message>
    <message>
        <source>Periodic 2 Work</source>
        <translation>Periodisk arbeid 2</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Personnel</source>
        <translation>Personale</translation>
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
        <source>Physicals characteristics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictogram</source>
        <translation>Piktogram</translation>
    </message>
    <message>
        <source>Pictogram colors</source>
        <translation>Piktogramfarger</translation>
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
        <source>Planning Symbols</source>
        <translation>Planleggingssymboler</translation>
    </message>
    <message>
        <source>Planning Symbols.........</source>
        <translation>Planleggingssymboler.........</translation>
    </message>
    <message>
        <source>Plans</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Plantype %1</source>
        <translation>Plantype %1</translation>
    </message>
    <message>
        <source>Platform info:</source>
        <translation>Plattforminfo:</translation>
    </message>
    <message>
        <source>Please be aware that these settings are set back to their&#13;
original state at program restart.</source>
        <translation>Vær oppmerksom på at disse innstillingene settes tilbake til sin&#13;
opprinnelige tilstand ved programstart.</translation>
    </message>
    <message>
        <source>Please enter ID and Password.</source>
        <translation>Skriv inn ID og passord.</translation>
    </message>
    <message>
        <source>Please enter the "real" size of a part of the level graphics,&#13;
and afterwards pointing it out on the screen (left/right or top/buttom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter the free text stringpart you want to DELETE from all the selected levels:</source>
        <translation>Skriv inn den delen av friteksten du vil SLETTE fra alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the free text you want to add to all the selected levels:</source>
        <translation>Skriv inn friteksten du vil legge til på alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the note stringpart you want to DELETE from all the selected levels:</source>
        <translation>Skriv inn den delen av notatet du vil SLETTE fra alle de valgte nivåene:</translation>
    </message>
    <message>
        <source>Please enter the note you want to add to all the selected levels:</source>
        <translation>Skriv inn notatet du vil legge til på alle de valgte nivåene:</translation>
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
        <source>Policy Editor</source>
        <translation>Policyredigering</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posisjon</translation>
    </message>
    <message>
        <source>Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pr&amp;int Sections</source>
        <translation>&amp;Utskriftsseksjoner</translation>
    </message>
    <message>
        <source>Prepare for update import (Workstate: "Unknown")</source>
        <translation>Forbered for oppdateringsimport (arbeidsstatus: "Ukjent")</translation>
    </message>
    <message>
        <source>Preparing data...    Please wait....</source>
        <translation>Forbereder data...    Vent litt....</translation>
    </message>
    <message>
        <source>Press Ctrl+%1 to enable or disable object</source>
        <translation type="unfinished"></translation>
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
        <source>Previous group</source>
        <translation>Forrige gruppe</translation>
    </message>
    <message>
        <source>Previous level</source>
        <translation>Forrige nivå</translation>
    </message>
    <message>
        <source>Previous visible item</source>
        <translation>Forrige synlige element</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Skriv ut</translation>
    </message>
    <message>
        <source>Print &amp;Bulk/Multiselected to PDF ...</source>
        <translation>Skriv ut &amp;bulk/flere valgte til PDF ...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view ...</source>
        <translation>Forhånds&amp;visning ...</translation>
    </message>
    <message>
        <source>Print Section (to PDF)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print selected list items to individual PDF files</source>
        <translation>Skriv ut valgte listeelementer til hver sin PDF-fil</translation>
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
        <source>Problemdomain Translate File</source>
        <translation>Oversettelsesfil for problemdomenet</translation>
    </message>
    <message>
        <source>Procentage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Product Version: %1</source>
        <translation>Produktversjon: %1</translation>
    </message>
    <message>
        <source>Production, #/hour</source>
        <translation>Produksjon, #/time</translation>
    </message>
    <message>
        <source>Production, #/hour (average daily)</source>
        <translation>Produksjon, #/time (gjennomsnittlig daglig)</translation>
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
        <source>Program Symbols</source>
        <translation>Programsymboler</translation>
    </message>
    <message>
        <source>Program Symbols.........</source>
        <translation>Programsymboler.........</translation>
    </message>
    <message>
        <source>Program location:</source>
        <translation>Programplassering:</translation>
    </message>
    <message>
        <source>Program type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program-update is available.&#13;
&#13;
Update now?</source>
        <translation>En programoppdatering er tilgjengelig.&#13;
&#13;
Oppdatere nå?</translation>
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
        <source>Programcodes (P&amp;1: xxx) ...</source>
        <translation>Programkoder (P&amp;1: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;2: xxx) ...</source>
        <translation>Programkoder (P&amp;2: xxx) ...</translation>
    </message>
    <message>
        <source>Programcodes (P&amp;3: xxx) ...</source>
        <translation>Programkoder (P&amp;3: xxx) ...</translation>
    </message>
    <message>
        <source>Programfiles:</source>
        <translation>Programfiler:</translation>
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
        <source>Property &amp;Layout ...</source>
        <translation>E&amp;genskapsoppsett ...</translation>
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
        <translation type="unfinished"></translation>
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
        <source>Quality Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profile Connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality Profiles</source>
        <translation>Kvalitetsprofiler</translation>
    </message>
    <message>
        <source>Quality inspection</source>
        <translation>Kvalitetsinspeksjon</translation>
    </message>
    <message>
        <source>Quality profile</source>
        <translation>Kvalitetsprofil</translation>
    </message>
    <message>
        <source>Question</source>
        <translation>Spørsmål</translation>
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
        <source>Read</source>
        <translation>Lese</translation>
    </message>
    <message>
        <source>Read about the new feautres on Brinlow's homepage.&#13;
These information will be updated frequently.</source>
        <translation>Les om de nye funksjonene på Brinlows hjemmeside.&#13;
Denne informasjonen oppdateres jevnlig.</translation>
    </message>
    <message>
        <source>Read/Write</source>
        <translation>Lese/skrive</translation>
    </message>
    <message>
        <source>Reading ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rec ID      :%1&#13;
&#13;
User ID     :%2&#13;
Level       :%3</source>
        <translation>Post-ID     :%1&#13;
&#13;
Bruker-ID   :%2&#13;
Nivå        :%3</translation>
    </message>
    <message>
        <source>Rec&amp;alculate Basis Models ...</source>
        <translation>Beregn basismodeller på n&amp;ytt ...</translation>
    </message>
    <message>
        <source>Recalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recalculate Actual &amp;Level ...</source>
        <translation>Beregn gjeldende &amp;nivå på nytt ...</translation>
    </message>
    <message>
        <source>Recalculate area from drawing data on selected room(s)</source>
        <translation>Beregn areal på nytt fra tegningsdata på valgte rom</translation>
    </message>
    <message>
        <source>Recalculate from CAD</source>
        <translation>Beregn på nytt fra CAD</translation>
    </message>
    <message>
        <source>Recalculation functionality</source>
        <translation>Omberegningsfunksjonalitet</translation>
    </message>
    <message>
        <source>Recalculation progress info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recall Basis Model Info</source>
        <translation>Hent basismodellinfo på nytt</translation>
    </message>
    <message>
        <source>Recall Floor Methods</source>
        <translation>Hent gulvmetoder på nytt</translation>
    </message>
    <message>
        <source>Recall Service Profile Info</source>
        <translation>Hent serviceprofilinfo på nytt</translation>
    </message>
    <message>
        <source>Recall default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recieve</source>
        <translation>Motta</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Last inn på nytt</translation>
    </message>
    <message>
        <source>Refresh Interval</source>
        <translation>Oppdateringsintervall</translation>
    </message>
    <message>
        <source>Refresh Interval (0: Info are NOT send to other users)</source>
        <translation>Oppdateringsintervall (0: Info sendes IKKE til andre brukere)</translation>
    </message>
    <message>
        <source>Refresh the drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh-/actionbar. Enable/disable by clicking on it or change settings in the userbased options.</source>
        <translation>Oppdaterings-/handlingslinje. Slå av/på ved å klikke på den eller endre innstillingene i brukeralternativene.</translation>
    </message>
    <message>
        <source>Region</source>
        <translation>Region</translation>
    </message>
    <message>
        <source>Region number</source>
        <translation>Regionsnummer</translation>
    </message>
    <message>
        <source>Regions</source>
        <translation>Regioner</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remain in creationmode, until escape/cancel...</source>
        <translation>Bli i opprettelsesmodus til escape/avbryt...</translation>
    </message>
    <message>
        <source>Remote Guest</source>
        <translation>Fjerngjest</translation>
    </message>
    <message>
        <source>Remote Guest ???</source>
        <translation>Fjerngjest ???</translation>
    </message>
    <message>
        <source>Remote Service</source>
        <translation>Fjernservice</translation>
    </message>
    <message>
        <source>Remove Unique ID Dublets</source>
        <translation>Fjern duplikater av unik ID</translation>
    </message>
    <message>
        <source>Renumber indexes on selected levels</source>
        <translation>Omnummerer indekser på valgte nivåer</translation>
    </message>
    <message>
        <source>Repair Customer Database (Current)</source>
        <translation>Reparer kundedatabase (gjeldende)</translation>
    </message>
    <message>
        <source>Repair Database</source>
        <translation>Reparer database</translation>
    </message>
    <message>
        <source>Repair User Database (Current)</source>
        <translation>Reparer brukerdatabase (gjeldende)</translation>
    </message>
    <message>
        <source>Repair customer-database?</source>
        <translation>Reparere kundedatabasen?</translation>
    </message>
    <message>
        <source>Repair user-database?</source>
        <translation>Reparere brukerdatabasen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace all elements</source>
        <translation>Erstatt alle elementer</translation>
    </message>
    <message>
        <source>Replace the element</source>
        <translation>Erstatt elementet</translation>
    </message>
    <message>
        <source>Report Drawings</source>
        <translation>Rapporttegninger</translation>
    </message>
    <message>
        <source>Report Layouts:</source>
        <translation>Rapportoppsett:</translation>
    </message>
    <message>
        <source>Report Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Requirement Definition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset Icon State</source>
        <translation>Tilbakestill ikonstatus</translation>
    </message>
    <message>
        <source>Reset Time</source>
        <translation>Tilbakestill tid</translation>
    </message>
    <message>
        <source>Reset Time On Selected Customer</source>
        <translation>Tilbakestill tid på valgt kunde</translation>
    </message>
    <message>
        <source>Reset Time On Selected Level</source>
        <translation>Tilbakestill tid på valgt nivå</translation>
    </message>
    <message>
        <source>Reset all option setup to default</source>
        <translation>Tilbakestill alle innstillinger til standard</translation>
    </message>
    <message>
        <source>Reset all option setup...</source>
        <translation>Tilbakestill alle innstillinger...</translation>
    </message>
    <message>
        <source>Reset colors to DXF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset password</source>
        <translation>Tilbakestill passord</translation>
    </message>
    <message>
        <source>Reset password for user %1</source>
        <translation>Tilbakestill passord for bruker %1</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Tilbakestill innstillinger</translation>
    </message>
    <message>
        <source>Reset text anchor on selected room(s)</source>
        <translation>Tilbakestill tekstanker på valgte rom</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1" and all levels below? Nothing is recalculated.</source>
        <translation>Tilbakestille tids- og kostnadstallene for "%1" og alle nivåer under? Ingenting beregnes på nytt.</translation>
    </message>
    <message>
        <source>Reset the time and cost figures of "%1"? Nothing is recalculated.</source>
        <translation>Tilbakestille tids- og kostnadstallene for "%1"? Ingenting beregnes på nytt.</translation>
    </message>
    <message>
        <source>Resetting a password requires today's code from Brinlow.&#13;
Do you want to continue?&#13;
&#13;
Support number: %1</source>
        <translation>Tilbakestilling av et passord krever dagens kode fra Brinlow.&#13;
Vil du fortsette?&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>Resetting password</source>
        <translation>Tilbakestilling av passord</translation>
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
        <source>Resume Sync</source>
        <translation>Gjenoppta synkronisering</translation>
    </message>
    <message>
        <source>Reviewed</source>
        <translation>Gjennomgått</translation>
    </message>
    <message>
        <source>Risc Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Room Groups</source>
        <translation>Romgrupper</translation>
    </message>
    <message>
        <source>Room Texts</source>
        <translation>Romtekster</translation>
    </message>
    <message>
        <source>Room drawing texts</source>
        <translation type="unfinished"></translation>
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
        <source>Room number</source>
        <translation>Romnummer</translation>
    </message>
    <message>
        <source>Room texts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Lokaler</translation>
    </message>
    <message>
        <source>Rooms Untouchable</source>
        <translation>Rom urørlige</translation>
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
        <source>Rotate</source>
        <translation>Roter</translation>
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
        <source>Runtime settings</source>
        <translation>Kjøreinnstillinger</translation>
    </message>
    <message>
        <source>Runtime settings.........</source>
        <translation>Kjøreinnstillinger.........</translation>
    </message>
    <message>
        <source>S&amp;elect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Period</source>
        <translation>Velg &amp;periode</translation>
    </message>
    <message>
        <source>S/C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SEARCH ALL</source>
        <translation>SØK I ALLE</translation>
    </message>
    <message>
        <source>SQL Server</source>
        <translation>SQL Server</translation>
    </message>
    <message>
        <source>SQL Version Related Options</source>
        <translation>Innstillinger for SQL-versjon</translation>
    </message>
    <message>
        <source>STOP !</source>
        <translation>STOPP !</translation>
    </message>
    <message>
        <source>Sa&amp;laries ...</source>
        <translation>&amp;Lønninger ...</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save   </source>
        <translation>Lagre   </translation>
    </message>
    <message>
        <source>Save Adress data</source>
        <translation>Lagre adressedata</translation>
    </message>
    <message>
        <source>Save Contact data</source>
        <translation>Lagre kontaktdata</translation>
    </message>
    <message>
        <source>Save Object data</source>
        <translation>Lagre objektdata</translation>
    </message>
    <message>
        <source>Save To QuickRef</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale 10%</source>
        <translation>Skaler 10%</translation>
    </message>
    <message>
        <source>Scale 100 %</source>
        <translation>Skaler 100 %</translation>
    </message>
    <message>
        <source>Scale 15%</source>
        <translation>Skaler 15%</translation>
    </message>
    <message>
        <source>Scale 25%</source>
        <translation>Skaler 25%</translation>
    </message>
    <message>
        <source>Scale 5%</source>
        <translation>Skaler 5%</translation>
    </message>
    <message>
        <source>Scale 50%</source>
        <translation>Skaler 50%</translation>
    </message>
    <message>
        <source>Scale 7,5%</source>
        <translation>Skaler 7,5%</translation>
    </message>
    <message>
        <source>Scale By Ruler (Selected Drawingparts)</source>
        <translation>Skaler med linjal (valgte tegningsdeler)</translation>
    </message>
    <message>
        <source>Scale Drawing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale Level Graphics</source>
        <translation>Skaler nivågrafikk</translation>
    </message>
    <message>
        <source>Scale Marked Drawing Parts</source>
        <translation>Skaler merkede tegningsdeler</translation>
    </message>
    <message>
        <source>Scale Selected Level Graphics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale level graphics</source>
        <translation>Skalerer nivågrafikken</translation>
    </message>
    <message>
        <source>Scale selected drawing parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Søk</translation>
    </message>
    <message>
        <source>Search list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search result</source>
        <translation>Søkeresultat</translation>
    </message>
    <message>
        <source>Search value is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Secondary info-tab visible?</source>
        <translation>Fane for sekundær info synlig?</translation>
    </message>
    <message>
        <source>Section Layouts</source>
        <translation>Seksjonsoppsett</translation>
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
        <translation>Velg</translation>
    </message>
    <message>
        <source>Select "TabCon" Driver or Communication port</source>
        <translation type="unfinished"></translation>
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
        <translation>Merk alle</translation>
    </message>
    <message>
        <source>Select All &amp;Visible Rooms</source>
        <translation>Merk alle s&amp;ynlige rom</translation>
    </message>
    <message>
        <source>Select Basis Model(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Database</source>
        <translation>Velg database</translation>
    </message>
    <message>
        <source>Select Individual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Nested Building Floors From Current Selection</source>
        <translation>Merk underliggende bygningsetasjer fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Buildings From Current Selection</source>
        <translation>Merk underliggende bygninger fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Customers From Current Selection</source>
        <translation>Merk underliggende kunder fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Nested Spaces From Current Selection</source>
        <translation>Merk underliggende rom fra gjeldende merking</translation>
    </message>
    <message>
        <source>Select Only ACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Merk bare AKTIVE rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select Only INACTIVE Rooms (Reduce Current Selection)</source>
        <translation>Merk bare INAKTIVE rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select Only Rooms (Reduce Current Selection)</source>
        <translation>Merk bare rom (reduser gjeldende merking)</translation>
    </message>
    <message>
        <source>Select a destination directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a directory for customers documents</source>
        <translation>Velg en mappe for kundenes dokumenter</translation>
    </message>
    <message>
        <source>Select a directory for customers images/pictures</source>
        <translation>Velg en mappe for kundenes bilder/fotoer</translation>
    </message>
    <message>
        <source>Select a filename format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select actual period</source>
        <translation>Velg gjeldende periode</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all failed: %1</source>
        <translation>Merk alle mislyktes: %1</translation>
    </message>
    <message>
        <source>Select an object type:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select as default/used digitizer</source>
        <translation>Velg som standard/brukt digitizer</translation>
    </message>
    <message>
        <source>Select information:</source>
        <translation>Velg informasjon:</translation>
    </message>
    <message>
        <source>Select language</source>
        <translation>Velg språk</translation>
    </message>
    <message>
        <source>Select search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the checkmark(s) needed for acceptance:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the path for Kalvoras system files.</source>
        <translation>Velg banen til Kalvoras systemfiler.</translation>
    </message>
    <message>
        <source>Select the path for Kalvoras user files.</source>
        <translation>Velg banen til Kalvoras brukerfiler.</translation>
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
        <source>Selected</source>
        <translation>Valgt</translation>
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
        <source>Send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sends information from general and advanced tab-sheet to the selected com-port.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seperate Tri&amp;m Time</source>
        <translation>Separat tri&amp;mtid</translation>
    </message>
    <message>
        <source>Service</source>
        <translation>Service</translation>
    </message>
    <message>
        <source>Service Profile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profile Selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Service Profiles</source>
        <translation>Serviceprofiler</translation>
    </message>
    <message>
        <source>Service level</source>
        <translation>Servicenivå</translation>
    </message>
    <message>
        <source>Service profile-tab visible?</source>
        <translation>Fane for serviceprofil synlig?</translation>
    </message>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Alternate SQL User-DB Name</source>
        <translation>Angi alternativt navn på SQL-brukerdatabase</translation>
    </message>
    <message>
        <source>Set data on level while selecting a basismodel.</source>
        <translation>Angi data på nivå ved valg av basismodell.</translation>
    </message>
    <message>
        <source>Set data on level while selecting a service profile.</source>
        <translation>Angi data på nivå ved valg av serviceprofil.</translation>
    </message>
    <message>
        <source>Set digitizer buttons</source>
        <translation>Angi digitizerknapper</translation>
    </message>
    <message>
        <source>Set floortype and methods (on new levels)</source>
        <translation>Angi gulvtype og metoder (på nye nivåer)</translation>
    </message>
    <message>
        <source>Set sensitivity of digitizer mouse movements.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set/change NIR hygiene profiles.</source>
        <translation>Angi/endre NIR-hygieneprofiler.</translation>
    </message>
    <message>
        <source>Set/change frequency profiles.</source>
        <translation>Angi/endre frekvensprofiler.</translation>
    </message>
    <message>
        <source>Set/change furnish level</source>
        <translation>Angi/endre møbleringsnivå</translation>
    </message>
    <message>
        <source>Set/change hygienic roomtype.</source>
        <translation>Angi/endre hygienisk romtype.</translation>
    </message>
    <message>
        <source>Set/change name.</source>
        <translation>Angi/endre navn.</translation>
    </message>
    <message>
        <source>Set/change parameter values.</source>
        <translation>Angi/endre parameterverdier.</translation>
    </message>
    <message>
        <source>Set/change programcodes.</source>
        <translation>Angi/endre programkoder.</translation>
    </message>
    <message>
        <source>Set/change quality profile.</source>
        <translation>Angi/endre kvalitetsprofil.</translation>
    </message>
    <message>
        <source>Set/change serviceprofile id.</source>
        <translation>Angi/endre serviceprofil-id.</translation>
    </message>
    <message>
        <source>Set/change shortname.</source>
        <translation>Angi/endre kortnavn.</translation>
    </message>
    <message>
        <source>Set/change window parameter values.</source>
        <translation>Angi/endre vindusparameterverdier.</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Oppsett</translation>
    </message>
    <message>
        <source>Settings, User related</source>
        <translation>Innstillinger, brukerrelaterte</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w text on toolbar buttons</source>
        <translation>Vis &amp;tekst på verktøyknappene</translation>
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
        <source>Should levels with workstate "New" keep this state?</source>
        <translation>Skal nivåer med arbeidsstatus "Ny" beholde denne statusen?</translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show ID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Info Icons</source>
        <translation>Vis infoikoner</translation>
    </message>
    <message>
        <source>Show Level Icons</source>
        <translation>Vis nivåikoner</translation>
    </message>
    <message>
        <source>Show Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Related Images</source>
        <translation>Vis tilknyttede bilder</translation>
    </message>
    <message>
        <source>Show Text As</source>
        <translation>Vis tekst som</translation>
    </message>
    <message>
        <source>Show Time/&amp;Costs As</source>
        <translation>Vis tid/&amp;kostnader som</translation>
    </message>
    <message>
        <source>Show Time/Costs As</source>
        <translation>Vis tid/kostnader som</translation>
    </message>
    <message>
        <source>Show Workstate Icons</source>
        <translation>Vis arbeidsstatusikoner</translation>
    </message>
    <message>
        <source>Show a 'null char', if value is zero.</source>
        <translation>Vis et 'nulltegn' hvis verdien er null.</translation>
    </message>
    <message>
        <source>Show a warning symbol on customer options icon</source>
        <translation>Vis et varselsymbol på ikonet for kundeinnstillinger</translation>
    </message>
    <message>
        <source>Show all grids</source>
        <translation>Vis alle rutenett</translation>
    </message>
    <message>
        <source>Show all tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show grid_x</source>
        <translation>Vis rutenett</translation>
    </message>
    <message>
        <source>Show guidelines</source>
        <translation>Vis hjelpelinjer</translation>
    </message>
    <message>
        <source>Show hints in listview.</source>
        <translation>Vis tips i listevisning.</translation>
    </message>
    <message>
        <source>Show hours, even if it's value is zero.</source>
        <translation>Vis timer selv om verdien er null.</translation>
    </message>
    <message>
        <source>Show info:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show latest revision history ...</source>
        <translation>Vis siste versjonshistorikk ...</translation>
    </message>
    <message>
        <source>Show not painted grids</source>
        <translation>Vis umalte rutenett</translation>
    </message>
    <message>
        <source>Show only used tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show painted grids</source>
        <translation>Vis malte rutenett</translation>
    </message>
    <message>
        <source>Show popup warning</source>
        <translation>Vis popup-advarsel</translation>
    </message>
    <message>
        <source>Show revision</source>
        <translation>Vis versjonshistorikk</translation>
    </message>
    <message>
        <source>Show seconds</source>
        <translation>Vis sekunder</translation>
    </message>
    <message>
        <source>Show syncronization folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show warning by flashing customer options icon</source>
        <translation>Vis advarsel ved å la ikonet for kundeinnstillinger blinke</translation>
    </message>
    <message>
        <source>Show x and y axis</source>
        <translation>Vis x- og y-akse</translation>
    </message>
    <message>
        <source>Shown Trim &amp;Rounds</source>
        <translation>Viste trim&amp;runder</translation>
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
        <source>Shown trim round&#13;
(Use [Shift]+button to multiselect)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutting Down...</source>
        <translation>Avslutter...</translation>
    </message>
    <message>
        <source>Sight cursor</source>
        <translation>Siktemarkør</translation>
    </message>
    <message>
        <source>Simple calculation data, minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simple time-based data</source>
        <translation>Enkle tidsbaserte data</translation>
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
        <source>Size %1 pt</source>
        <translation>Størrelse %1 pt</translation>
    </message>
    <message>
        <source>Slet Alle Objekter</source>
        <translation>Slett alle objekter</translation>
    </message>
    <message>
        <source>Snap to grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snap to guidelines</source>
        <translation>Fest til hjelpelinjer</translation>
    </message>
    <message>
        <source>Some of the connections between the customer and the key figures are missing!</source>
        <translation>Noen av koblingene mellom kunden og nøkkeltallene mangler!</translation>
    </message>
    <message>
        <source>Some settings needed for calulating customer are missing.</source>
        <translation>Noen innstillinger som trengs for å beregne kunden, mangler.</translation>
    </message>
    <message>
        <source>Sort by &amp;Index</source>
        <translation>Sorter etter &amp;indeks</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Sorter etter &amp;navn</translation>
    </message>
    <message>
        <source>Sort by &amp;Number</source>
        <translation>Sorter etter n&amp;ummer</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Rom</translation>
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
        <source>Spanis&amp;h</source>
        <translation>Sp&amp;ansk</translation>
    </message>
    <message>
        <source>Special Sampling Plan (Joint)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spring Cleaning Work</source>
        <translation>Hovedrengjøringsarbeid</translation>
    </message>
    <message>
        <source>Spring cleaning</source>
        <translation>Hovedrengjøring</translation>
    </message>
    <message>
        <source>Square cursor</source>
        <translation>Firkantet markør</translation>
    </message>
    <message>
        <source>Standard Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard setting</source>
        <translation>Standardinnstilling</translation>
    </message>
    <message>
        <source>Start</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Hour: %1&#13;End Hour: %2</source>
        <translation>Starttime: %1&#13;Sluttime: %2</translation>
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
        <source>Status for shown data</source>
        <translation>Status for viste data</translation>
    </message>
    <message>
        <source>Status&amp;bar</source>
        <translation>Status&amp;linje</translation>
    </message>
    <message>
        <source>Status...........</source>
        <translation>Status...........</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>Status: %1</source>
        <translation>Status: %1</translation>
    </message>
    <message>
        <source>Std.Font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stratification Plan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>String list does not allow duplicates</source>
        <translation>Strenglisten tillater ikke duplikater</translation>
    </message>
    <message>
        <source>Subtract from rooms area, when calculating floor time.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suggest recalculate while changing customer options</source>
        <translation>Foreslå omberegning ved endring av kundeinnstillinger</translation>
    </message>
    <message>
        <source>Sum details, own</source>
        <translation>Sumdetaljer, egne</translation>
    </message>
    <message>
        <source>Sum details, total</source>
        <translation>Sumdetaljer, totalt</translation>
    </message>
    <message>
        <source>Supervisor</source>
        <translation>Arbeidsleder</translation>
    </message>
    <message>
        <source>Supplementary Time</source>
        <translation>Tilleggstid</translation>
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
        <source>Symbol layers</source>
        <translation>Symbollag</translation>
    </message>
    <message>
        <source>Symbols</source>
        <translation>Symboler</translation>
    </message>
    <message>
        <source>Symbols And Characters</source>
        <translation>Symboler og tegn</translation>
    </message>
    <message>
        <source>Symbols And Characters.........</source>
        <translation>Symboler og tegn.........</translation>
    </message>
    <message>
        <source>Sync data with external source ...</source>
        <translation>Synkroniser data med ekstern kilde ...</translation>
    </message>
    <message>
        <source>Syncronization Settings</source>
        <translation>Synkroniseringsinnstillinger</translation>
    </message>
    <message>
        <source>Syncronization method</source>
        <translation>Synkroniseringsmetode</translation>
    </message>
    <message>
        <source>Syncronize Settings</source>
        <translation>Synkroniser innstillinger</translation>
    </message>
    <message>
        <source>System</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System &amp; Database Options</source>
        <translation>System &amp; databaseinnstillinger</translation>
    </message>
    <message>
        <source>System &amp;Information ...</source>
        <translation>Systemin&amp;formasjon ...</translation>
    </message>
    <message>
        <source>System Information</source>
        <translation>Systeminformasjon</translation>
    </message>
    <message>
        <source>System Information...</source>
        <translation>Systeminformasjon...</translation>
    </message>
    <message>
        <source>System Options - Digitizer Settings.......</source>
        <translation>Systeminnstillinger - digitizerinnstillinger.......</translation>
    </message>
    <message>
        <source>System Options - Other.........</source>
        <translation>Systeminnstillinger - annet.........</translation>
    </message>
    <message>
        <source>System Options.........</source>
        <translation>Systeminnstillinger.........</translation>
    </message>
    <message>
        <source>System Settings:</source>
        <translation>Systeminnstillinger:</translation>
    </message>
    <message>
        <source>System data file is missing !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System files</source>
        <translation>Systemfiler</translation>
    </message>
    <message>
        <source>System files location</source>
        <translation>Plassering av systemfiler</translation>
    </message>
    <message>
        <source>System files location:</source>
        <translation>Plassering av systemfiler:</translation>
    </message>
    <message>
        <source>System files path information</source>
        <translation>Informasjon om systemfilenes bane</translation>
    </message>
    <message>
        <source>System options</source>
        <translation>Systeminnstillinger</translation>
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
        <source>T&amp;ime Table ...</source>
        <translation>Tidst&amp;abell ...</translation>
    </message>
    <message>
        <source>T1:  Secondary info tab</source>
        <translation>T1:  fanen Sekundær info</translation>
    </message>
    <message>
        <source>T2:  Floor info tab</source>
        <translation>T2:  fanen Gulvinfo</translation>
    </message>
    <message>
        <source>T3:  Service profile tab</source>
        <translation>T3:  fanen Serviceprofil</translation>
    </message>
    <message>
        <source>T4:  Adresses tab</source>
        <translation>T4:  fanen Adresser</translation>
    </message>
    <message>
        <source>T5:  Contacts tab</source>
        <translation>T5:  fanen Kontakter</translation>
    </message>
    <message>
        <source>T6:  Notes tab</source>
        <translation>T6:  fanen Notater</translation>
    </message>
    <message>
        <source>Task based cost data</source>
        <translation>Oppgavebaserte kostnadsdata</translation>
    </message>
    <message>
        <source>Task based time data</source>
        <translation>Oppgavebaserte tidsdata</translation>
    </message>
    <message>
        <source>Team</source>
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
        <source>Template files location:</source>
        <translation>Plassering av malfiler:</translation>
    </message>
    <message>
        <source>Temporary named as specific selection?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Test Functions (&amp;QX)</source>
        <translation>Testfunksjoner (&amp;QX)</translation>
    </message>
    <message>
        <source>Test Functions 2023</source>
        <translation>Testfunksjoner 2023</translation>
    </message>
    <message>
        <source>Test Funktions (QX OLD)</source>
        <translation>Testfunksjoner (QX GAMMEL)</translation>
    </message>
    <message>
        <source>Test ZVR Cloud</source>
        <translation>Test ZVR Cloud</translation>
    </message>
    <message>
        <source>Test area</source>
        <translation>Testområde</translation>
    </message>
    <message>
        <source>Test of the digitizer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Tekst</translation>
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
        <translation>Tekstoppsett</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Tekststørrelse</translation>
    </message>
    <message>
        <source>Text layouts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Texts Grouped</source>
        <translation>Tekster gruppert</translation>
    </message>
    <message>
        <source>Texts and sorting</source>
        <translation>Tekster og sortering</translation>
    </message>
    <message>
        <source>Texts and sorting.........</source>
        <translation>Tekster og sortering.........</translation>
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
        <source>Texts. short</source>
        <translation>Tekster. korte</translation>
    </message>
    <message>
        <source>The "quick guide" file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Filen med "hurtigveiledningen" mangler.&#13;
&#13;
Kontakt Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The Customer Database Do NOT exist&#13;
Please Select Another&#13;
&#13;
Database: %1</source>
        <translation>Kundedatabasen finnes IKKE&#13;
Velg en annen&#13;
&#13;
Database: %1</translation>
    </message>
    <message>
        <source>The Help features are not implementet in the program, yet&#13;
Please use the manual, provided from the main menu [Help] -&gt; [Manual...]</source>
        <translation>Hjelpefunksjonene er ennå ikke implementert i programmet&#13;
Bruk manualen fra hovedmenyen [Hjelp] -&gt; [Manual...]</translation>
    </message>
    <message>
        <source>The Result Field exists on this sheet or on one of the sub sheets!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The change cannot be undone while data are being stored.&#13;
Please try again.</source>
        <translation>Endringen kan ikke angres mens data lagres.&#13;
Prøv igjen.</translation>
    </message>
    <message>
        <source>The code of the day was incorrect</source>
        <translation>Dagens kode var feil</translation>
    </message>
    <message>
        <source>The connection to userdatabase have been changed.&#13;
The program have to restart...</source>
        <translation>Tilkoblingen til brukerdatabasen er endret.&#13;
Programmet må startes på nytt...</translation>
    </message>
    <message>
        <source>The current time</source>
        <translation>Gjeldende tid</translation>
    </message>
    <message>
        <source>The current user have DO NOT have access to key figures.
&#13;This include details about time and costs.
&#13;Therefore these data are not visible.</source>
        <translation>Gjeldende bruker har IKKE tilgang til nøkkeltall.
&#13;Dette omfatter detaljer om tid og kostnader.
&#13;Derfor er disse dataene ikke synlige.</translation>
    </message>
    <message>
        <source>The element already exists.</source>
        <translation>Elementet finnes allerede.</translation>
    </message>
    <message>
        <source>The error can occur when an owner of an object is deleted.</source>
        <translation>Feilen kan oppstå når eieren av et objekt slettes.</translation>
    </message>
    <message>
        <source>The font "%1" cannot be deleted: the room text "%2" of "%3" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The frequency is not valid. Please enter a valid frequency.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index is not unique.&#13;
Please select another to save data.</source>
        <translation>Indeksen er ikke entydig.&#13;
Velg en annen for å lagre data.</translation>
    </message>
    <message>
        <source>The manual file is missing.&#13;
&#13;
Please contact Brinlow.&#13;
&#13;
(%1)</source>
        <translation>Manualfilen mangler.&#13;
&#13;
Kontakt Brinlow.&#13;
&#13;
(%1)</translation>
    </message>
    <message>
        <source>The number of used backup sets. While using the Database Repair Tool, starting it, will create a backup of the selected database. Depending on the amount selected here, the system will create a new or overwrite a allready created backup set.</source>
        <translation>Antall brukte sikkerhetskopisett. Når databasereparasjonsverktøyet startes, lages en sikkerhetskopi av den valgte databasen. Avhengig av antallet valgt her lager systemet et nytt eller overskriver et allerede opprettet sett.</translation>
    </message>
    <message>
        <source>The online help file is not jet implemented!
&#13;
&#13;Press the OK button to show the manual instead.</source>
        <translation>Den elektroniske hjelpen er ennå ikke implementert!
&#13;
&#13;Trykk OK for å vise manualen i stedet.</translation>
    </message>
    <message>
        <source>The owner of the deleted objects is gone.</source>
        <translation>Eieren av de slettede objektene finnes ikke lenger.</translation>
    </message>
    <message>
        <source>The path for Kalvoras system files. In some versions, the same as the program filepath. But to prevent problems in Windows Vista and 7, it can be placed in a other directory.</source>
        <translation>Banen til Kalvoras systemfiler. I noen versjoner den samme som programmets filbane. Men for å unngå problemer i Windows Vista og 7 kan den plasseres i en annen mappe.</translation>
    </message>
    <message>
        <source>The path for Kalvoras user files.</source>
        <translation>Banen til Kalvoras brukerfiler.</translation>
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
        <translation>Den tidligere valgte mappen FINNES IKKE LENGER!&#13;
( # )</translation>
    </message>
    <message>
        <source>The program have to be shut down for language change.</source>
        <translation>Programmet må avsluttes for å bytte språk.</translation>
    </message>
    <message>
        <source>The program is already running.&#13;
It is only possible to run the program in one instance.</source>
        <translation>Programmet kjører allerede.&#13;
Programmet kan bare kjøre i én instans.</translation>
    </message>
    <message>
        <source>The remote-support client "%1" is not used: it must be an executable file that only its owner can change.</source>
        <translation>Fjernstøtteklienten "%1" brukes ikke: den må være en kjørbar fil som bare eieren kan endre.</translation>
    </message>
    <message>
        <source>The room-text set "%1" cannot be deleted: the customer "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The section layout "%1" cannot be deleted: the section "%2" uses it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected level have no customer connection.&#13;
Possibly because the data is importet from an old importfile&#13;
(from an earlier version of Kalvora).&#13;
&#13;
Please create a customer, and drag the building(s) onto it.&#13;
Then it will be possible to change the customer settings.</source>
        <translation>Det valgte nivået har ingen kundetilknytning.&#13;
Muligens fordi data er importert fra en gammel importfil&#13;
(fra en tidligere versjon av Kalvora).&#13;
&#13;
Opprett en kunde, og dra bygningen(e) over på den.&#13;
Da blir det mulig å endre kundeinnstillingene.</translation>
    </message>
    <message>
        <source>The user database has no users.&#13;
Please get today's code from Brinlow.&#13;
&#13;
Support number: %1</source>
        <translation>Brukerdatabasen har ingen brukere.&#13;
Få dagens kode fra Brinlow.&#13;
&#13;
Supportnummer: %1</translation>
    </message>
    <message>
        <source>The user index exists!</source>
        <translation>Brukerindeksen finnes allerede!</translation>
    </message>
    <message>
        <source>The version is discontinued.&#13;
&#13;
This version of Kalvora is no longer available for download.&#13;
&#13;
Please contact Brinlow.</source>
        <translation>Versjonen er utgått.&#13;
&#13;
Denne versjonen av Kalvora kan ikke lenger lastes ned.&#13;
&#13;
Kontakt Brinlow.</translation>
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
        <source>There is a new version of the program to download!</source>
        <translation>Det finnes en ny versjon av programmet å laste ned!</translation>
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
        <translation>Det ser ut til å være problemer&#13;
med å slette gjeldende nivå!</translation>
    </message>
    <message>
        <source>This customer needs to be recalculated.</source>
        <translation>Denne kunden må beregnes på nytt.</translation>
    </message>
    <message>
        <source>This entered password is not correct.  Please try again.</source>
        <translation>Det angitte passordet er feil.  Prøv igjen.</translation>
    </message>
    <message>
        <source>This feature is not implementet, yet !</source>
        <translation>Denne funksjonen er ikke implementert ennå !</translation>
    </message>
    <message>
        <source>This function turns off the automatic recalculation when one or more room information are changed. This function is directed to the users on network with very limited bandwidth and speed.</source>
        <translation>Denne funksjonen slår av den automatiske omberegningen når en eller flere rominformasjoner endres. Funksjonen er rettet mot brukere på nettverk med svært begrenset båndbredde og hastighet.</translation>
    </message>
    <message>
        <source>This function updates all the system definded reports.
&#13;If you have changed some of the original system reports, these may be changed back to their original form.
&#13;To prevent this in the future, make a copy of the original systym report and place the backup in the user folder.
&#13;Make the changes to this copy and use it when required.
&#13;Do you still want to continue with the update of the system reports?</source>
        <translation>Denne funksjonen oppdaterer alle systemdefinerte rapporter.
&#13;Hvis du har endret noen av de opprinnelige systemrapportene, kan de bli endret tilbake til sin opprinnelige form.
&#13;For å unngå dette i fremtiden, lag en kopi av den opprinnelige systemrapporten og legg kopien i brukermappen.
&#13;Gjør endringene i denne kopien og bruk den ved behov.
&#13;Vil du likevel fortsette oppdateringen av systemrapportene?</translation>
    </message>
    <message>
        <source>This is probably the first time you start this program,&#13;
using this user-database.&#13;
If this is correct the user-id and password is probably&#13;
&#13;
User-ID: 9999&#13;
Password: %1</source>
        <translation>Dette er sannsynligvis første gang du starter programmet&#13;
med denne brukerdatabasen.&#13;
Hvis det stemmer, er bruker-id og passord sannsynligvis&#13;
&#13;
Bruker-ID: 9999&#13;
Passord: %1</translation>
    </message>
    <message>
        <source>This option places all window cleaning properties optimal for these activities. Do only activate this, if window cleaning is first priority use in Kalvora.</source>
        <translation>Dette alternativet setter alle egenskaper for vindusvask optimalt for disse oppgavene. Aktiver det bare hvis vindusvask er hovedbruken av Kalvora.</translation>
    </message>
    <message>
        <source>This should not be possible  (%1)</source>
        <translation>Dette burde ikke være mulig  (%1)</translation>
    </message>
    <message>
        <source>This system data file is missing or not pressent in UserTemplate directory.&#13;
&#13;
Please contact Brinlow.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thorough</source>
        <translation>Grundig</translation>
    </message>
    <message>
        <source>Thorough floor</source>
        <translation>Gulv grundig</translation>
    </message>
    <message>
        <source>Thorough floor and inventory</source>
        <translation>Gulv og inventar grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory</source>
        <translation>Gulv eller inventar grundig</translation>
    </message>
    <message>
        <source>Thorough floor or inventory, devided</source>
        <translation>Gulv eller inventar grundig, delt</translation>
    </message>
    <message>
        <source>Thorough inventory</source>
        <translation>Inventar grundig</translation>
    </message>
    <message>
        <source>Thorough inventory, light floor</source>
        <translation>Grundig inventar, lett gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, no floor</source>
        <translation>Grundig inventar, ikke gulv</translation>
    </message>
    <message>
        <source>Thorough inventory, thorough floor</source>
        <translation>Grundig inventar, grundig gulv</translation>
    </message>
    <message>
        <source>Thorough_x</source>
        <translation>Grundig</translation>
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
        <translation>Tidstabell</translation>
    </message>
    <message>
        <source>Time details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Tidsformat</translation>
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
        <source>Time per clean.day</source>
        <translation>Tid per rengj.dag</translation>
    </message>
    <message>
        <source>Time per cleaningday</source>
        <translation>Tid per rengjøringsdag</translation>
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
        <source>Time per period</source>
        <translation>Tid per periode</translation>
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
        <source>Time/Costs per &amp;2 Weeks</source>
        <translation>Tid/kostnad per &amp;2 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;3 Weeks</source>
        <translation>Tid/kostnad per &amp;3 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;4 Weeks</source>
        <translation>Tid/kostnad per &amp;4 uker</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Half Year</source>
        <translation>Tid/kostnad per &amp;halvår</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Month</source>
        <translation>Tid/kostnad per &amp;måned</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Period</source>
        <translation>Tid/kostnad per p&amp;eriode</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Quarter Year</source>
        <translation>Tid/kostnad per &amp;kvartal</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Week</source>
        <translation>Tid/kostnad per &amp;uke</translation>
    </message>
    <message>
        <source>Time/Costs per &amp;Year</source>
        <translation>Tid/kostnad per &amp;år</translation>
    </message>
    <message>
        <source>Time/costs per 2 weeks</source>
        <translation>Tid/kostnad per 2 uker</translation>
    </message>
    <message>
        <source>Time/costs per 3 weeks</source>
        <translation>Tid/kostnad per 3 uker</translation>
    </message>
    <message>
        <source>Time/costs per 4 weeks</source>
        <translation>Tid/kostnad per 4 uker</translation>
    </message>
    <message>
        <source>Time/costs per half year</source>
        <translation>Tid/kostnad per halvår</translation>
    </message>
    <message>
        <source>Time/costs per month</source>
        <translation>Tid/kostnad per måned</translation>
    </message>
    <message>
        <source>Time/costs per period</source>
        <translation>Tid/kostnad per periode</translation>
    </message>
    <message>
        <source>Time/costs per quarter year</source>
        <translation>Tid/kostnad per kvartal</translation>
    </message>
    <message>
        <source>Time/costs per week</source>
        <translation>Tid/kostnad per uke</translation>
    </message>
    <message>
        <source>Time/costs per year</source>
        <translation>Tid/kostnad per år</translation>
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
        <source>Timer Behaviour.........</source>
        <translation>Tidtakeratferd.........</translation>
    </message>
    <message>
        <source>Timer behaviour</source>
        <translation>Tidtakeratferd</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message>
        <source>Tips.........</source>
        <translation>Tips.........</translation>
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
        <source>To room:</source>
        <translation>Til rom:</translation>
    </message>
    <message>
        <source>Today's code</source>
        <translation>Dagens kode</translation>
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
        <source>Transparent Rooms</source>
        <translation>Gjennomsiktige rom</translation>
    </message>
    <message>
        <source>Transparent background color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree text sorting (%1)</source>
        <translation>Sortering av tretekster (%1)</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Trim Round</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim work</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim-based time data</source>
        <translation>Trimbaserte tidsdata</translation>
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
        <source>Turn OFF automatic recalculation</source>
        <translation>Slå AV automatisk omberegning</translation>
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
        <source>Type of drawing cursor</source>
        <translation>Type tegningsmarkør</translation>
    </message>
    <message>
        <source>Type of scaling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USER-ID DO NOT EXIST.&#13;
Please select another....</source>
        <translation>BRUKER-ID FINNES IKKE.&#13;
Velg en annen....</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Kan ikke skrive til %1</translation>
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
        <translation>Angre</translation>
    </message>
    <message>
        <source>Unique ID</source>
        <translation>Unik ID</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit System</source>
        <translation>Enhetssystem</translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown ref., could not add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Oppdater</translation>
    </message>
    <message>
        <source>Update Marked Area And Circumference Fields (from Drawing Data)</source>
        <translation>Oppdater merkede areal- og omkretsfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Area Fields (from Drawing Data)</source>
        <translation>Oppdater merkede arealfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update Marked Circumference Field (from Drawing Data)</source>
        <translation>Oppdater merket omkretsfelt (fra tegningsdata)</translation>
    </message>
    <message>
        <source>Update System&amp;reports</source>
        <translation>&amp;Oppdater systemrapporter</translation>
    </message>
    <message>
        <source>Update has been downloaded.&#13;
&#13;
Do you want to update now?&#13;
&#13;
Remember that the program is currently installed on&#13;
%1</source>
        <translation>Oppdateringen er lastet ned.&#13;
&#13;
Vil du oppdatere nå?&#13;
&#13;
Husk at programmet for øyeblikket er installert i&#13;
%1</translation>
    </message>
    <message>
        <source>Update history:</source>
        <translation>Oppdateringshistorikk:</translation>
    </message>
    <message>
        <source>Update system reports ?</source>
        <translation>Oppdatere systemrapporter ?</translation>
    </message>
    <message>
        <source>Updating %1</source>
        <translation>Oppdaterer %1</translation>
    </message>
    <message>
        <source>Updating Done...</source>
        <translation>Oppdatering ferdig...</translation>
    </message>
    <message>
        <source>Updating data is necessary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Bruk</translation>
    </message>
    <message>
        <source>Use "%1" as the remote-support client from now on?</source>
        <translation>Bruke "%1" som fjernstøtteklient fra nå av?</translation>
    </message>
    <message>
        <source>Use defined ISO-code names</source>
        <translation>Bruk definerte navn på ISO-koder</translation>
    </message>
    <message>
        <source>Use defined symbol layer names</source>
        <translation>Bruk definerte navn på symbollag</translation>
    </message>
    <message>
        <source>Use the alternative contact names</source>
        <translation>Bruk de alternative kontaktnavnene</translation>
    </message>
    <message>
        <source>Use the alternative furnish level texts</source>
        <translation>Bruk de alternative tekstene for møbleringsnivå</translation>
    </message>
    <message>
        <source>Use this as a standard method for the object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use:  Used levels</source>
        <translation>Bruk:  brukte nivåer</translation>
    </message>
    <message>
        <source>Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Used calendar</source>
        <translation>Brukt kalender</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Bruker</translation>
    </message>
    <message>
        <source>User Defined %1</source>
        <translation>Brukerdefinert %1</translation>
    </message>
    <message>
        <source>User ID:</source>
        <translation>Bruker-ID:</translation>
    </message>
    <message>
        <source>User Info</source>
        <translation>Brukerinfo</translation>
    </message>
    <message>
        <source>User O&amp;ptions ...</source>
        <translation>Bruker&amp;innstillinger ...</translation>
    </message>
    <message>
        <source>User based options</source>
        <translation>Brukerbaserte innstillinger</translation>
    </message>
    <message>
        <source>User files</source>
        <translation>Brukerfiler</translation>
    </message>
    <message>
        <source>User files location</source>
        <translation>Plassering av brukerfiler</translation>
    </message>
    <message>
        <source>User files location:</source>
        <translation>Plassering av brukerfiler:</translation>
    </message>
    <message>
        <source>User files path information</source>
        <translation>Informasjon om brukerfilenes bane</translation>
    </message>
    <message>
        <source>User index exists!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User index:</source>
        <translation>Brukerindeks:</translation>
    </message>
    <message>
        <source>User is NOT ALLOWED to make changes to data</source>
        <translation>Brukeren har IKKE TILLATELSE til å endre data</translation>
    </message>
    <message>
        <source>User is already on-line, please try another...&#13;
&#13;
Do you want to start operation 'Find lazy users' ?</source>
        <translation>Brukeren er allerede pålogget, prøv en annen...&#13;
&#13;
Vil du starte funksjonen 'Finn late brukere' ?</translation>
    </message>
    <message>
        <source>User number</source>
        <translation>Brukernummer</translation>
    </message>
    <message>
        <source>User selection</source>
        <translation>Valg av bruker</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Brukernavn:</translation>
    </message>
    <message>
        <source>Validate and correct programcodes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valider</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Valider (og underliggende)</source>
        <translation>Valider (og underliggende)</translation>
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
        <source>Version:</source>
        <translation>Versjon:</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Versjon: %1</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visning</translation>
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
        <source>Visibility Time</source>
        <translation>Visningstid</translation>
    </message>
    <message>
        <source>Visible D&amp;XF Graphics</source>
        <translation>Synlig DXF-&amp;grafikk</translation>
    </message>
    <message>
        <source>Visible Graphics/Images</source>
        <translation>Synlig grafikk/bilder</translation>
    </message>
    <message>
        <source>Visible Room Comments/Notes</source>
        <translation>Synlige romkommentarer/notater</translation>
    </message>
    <message>
        <source>Visible Room Symbols</source>
        <translation>Synlige romsymboler</translation>
    </message>
    <message>
        <source>Visible Room Texts</source>
        <translation>Synlige romtekster</translation>
    </message>
    <message>
        <source>Visible Weekplanning info</source>
        <translation>Synlig ukeplanleggingsinfo</translation>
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
        <source>Vol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vol+</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>W.C.</source>
        <translation>V.V.</translation>
    </message>
    <message>
        <source>WARNING</source>
        <translation>ADVARSEL</translation>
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
        <source>Wall Set</source>
        <translation type="unfinished"></translation>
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
        <source>Warning! (Can't save yet)</source>
        <translation>Advarsel! (Kan ikke lagre ennå)</translation>
    </message>
    <message>
        <source>Warnings</source>
        <translation>Advarsler</translation>
    </message>
    <message>
        <source>Warnings.........</source>
        <translation>Advarsler.........</translation>
    </message>
    <message>
        <source>Waste/Dust/Stains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Ukentlig</translation>
    </message>
    <message>
        <source>Weekplan selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weekplanning</source>
        <translation>Ukeplanlegging</translation>
    </message>
    <message>
        <source>Weekplanning display mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Which levels should be avalible, while creating elements?</source>
        <translation>Hvilke nivåer skal være tilgjengelige ved opprettelse av elementer?</translation>
    </message>
    <message>
        <source>Which timedata should be included in the calculated time for the basismodel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>While connecting a new object to object details...</source>
        <translation>Når et nytt objekt knyttes til objektdetaljer...</translation>
    </message>
    <message>
        <source>Wi&amp;ndow</source>
        <translation>Vin&amp;du</translation>
    </message>
    <message>
        <source>Wide (Visible properties on drawing screen)</source>
        <translation>Bred (synlige egenskaper på tegningsskjermen)</translation>
    </message>
    <message>
        <source>Width (mm)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Win</source>
        <translation type="unfinished"></translation>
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
        <source>Window Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window cleaning</source>
        <translation>Vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning calculation.</source>
        <translation>Beregning av vindusvask.</translation>
    </message>
    <message>
        <source>Window cleaning priority</source>
        <translation>Prioritet for vindusvask</translation>
    </message>
    <message>
        <source>Window cleaning related data and parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (WMF)</source>
        <translation>Windows Metafile (WMF)</translation>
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
        <source>Work type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Work&amp;plans</source>
        <translation>Arbeids&amp;planer</translation>
    </message>
    <message>
        <source>WorkType</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Working area, #</source>
        <translation>Arbeidsareal, #</translation>
    </message>
    <message>
        <source>Workplan X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Workplan related costs</source>
        <translation>Arbeidsplanrelaterte kostnader</translation>
    </message>
    <message>
        <source>Workplans Start and end time</source>
        <translation>Arbeidsplaners start- og sluttid</translation>
    </message>
    <message>
        <source>Workstate</source>
        <translation>Arbeidsstatus</translation>
    </message>
    <message>
        <source>Workstate Overrules Info</source>
        <translation>Arbeidsstatus overstyrer info</translation>
    </message>
    <message>
        <source>Workstate to New</source>
        <translation>Arbeidsstatus til Ny</translation>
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
        <source>XML-file, placed in directory with access from all users of Kalvora</source>
        <translation>XML-fil i en mappe som alle brukere av Kalvora har tilgang til</translation>
    </message>
    <message>
        <source>XXX</source>
        <translation type="unfinished"></translation>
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
        <source>Y coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Y-value (cm)</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja til a&amp;lle</translation>
    </message>
    <message>
        <source>You can only see data, not save any changed.</source>
        <translation>Du kan bare se data, ikke lagre endringer.</translation>
    </message>
    <message>
        <source>You can't execute this operation,&#13;
when you are in edit mode!</source>
        <translation>Du kan ikke utføre denne operasjonen&#13;
når du er i redigeringsmodus!</translation>
    </message>
    <message>
        <source>You have a newer version of the program installed!</source>
        <translation>Du har en nyere versjon av programmet installert!</translation>
    </message>
    <message>
        <source>You have just changed some vitale customer settings.To ensure correct calculated time - and cost sums,the customer needs to be recalculated.&#13;
&#13;
Do you want to recalculate now?</source>
        <translation>Du har nettopp endret noen viktige kundeinnstillinger. For å sikre korrekt beregnede tids- og kostnadssummer må kunden beregnes på nytt.&#13;
&#13;
Vil du beregne på nytt nå?</translation>
    </message>
    <message>
        <source>You have just created a customer.There are connections you have to set before you can get access to basismodels and calculate time.&#13;
&#13;
Do you want to set these connections now?</source>
        <translation>Du har nettopp opprettet en kunde. Det er tilknytninger du må angi før du får tilgang til basismodeller og kan beregne tid.&#13;
&#13;
Vil du angi disse tilknytningene nå?</translation>
    </message>
    <message>
        <source>You have no access rights to change level data.</source>
        <translation>Du har ingen tilgangsrettigheter til å endre nivådata.</translation>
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
        <source>You have the latest released version of the program installed!</source>
        <translation>Du har den sist utgitte versjonen av programmet installert!</translation>
    </message>
    <message>
        <source>You must be on the "properties" tabsheet to perform this action !</source>
        <translation>Du må være på fanen "Egenskaper" for å utføre denne handlingen !</translation>
    </message>
    <message>
        <source>You must select ''Show All'' tasks, before&#13;
you change change/modify tasks or methods</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZVRNotifyer, xxxxxx</source>
        <translation>ZVRNotifyer, xxxxxx</translation>
    </message>
    <message>
        <source>Zoom-% must be between 1 and 5000 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomer</translation>
    </message>
    <message>
        <source>[Active]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[B]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Enter search string here]</source>
        <translation>[Skriv inn søketekst her]</translation>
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
        <source>[None]</source>
        <translation type="unfinished"></translation>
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
        <source>[Plantype %1]</source>
        <translation>[Plantype %1]</translation>
    </message>
    <message>
        <source>[Read]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Recent used]</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and expanding data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and its connected elements?</source>
        <translation type="unfinished"></translation>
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
        <source>min:sec</source>
        <translation>min:sek</translation>
    </message>
    <message>
        <source>minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>page(s)</source>
        <translation type="unfinished"></translation>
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
        <source>the quick search profile buttons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to either disc or</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
