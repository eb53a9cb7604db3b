<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Podaj adres serwera lub kalendarza do synchronizacji.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>Odczytywanie %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Version 1.50</source>
        <translation>Version 1.50</translation>
    </message>
</context>
<context>
    <name>CAccountDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Konto kalendarza</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL serwera lub kalendarza:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>&amp;Użytkownik:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Hasło:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Synchronizuj z tym kalendarzem</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testuj</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Kalendarze znalezione w teście</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>Hasło pochodzi z „Password Command” w profilu: zostaw to pole puste.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(zapisane w pęku kluczy)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Nie działa żaden pęk kluczy (Secret Service): hasła wpisanego tutaj nie można zachować.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Nie działa żaden pęk kluczy (Secret Service): Tidewell zapyta o hasło przy każdym uruchomieniu, albo ustaw „Password Command” w profilu.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Nie udało się zachować hasła w pęku kluczy: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>Hasła nie zachowano: brak adresu serwera, dla którego miałoby być zachowane.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>Testowanie...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>Test został zatrzymany.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Kalendarze znalezione w teście (zaznaczone są synchronizowane):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Nowe elementy do</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Nowe elementy do</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Dodaj nowy wpis</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuta</translation>
    </message>
    <message>
        <source>00</source>
        <translation>00</translation>
    </message>
    <message>
        <source>05</source>
        <translation>05</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>20</source>
        <translation>20</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>35</source>
        <translation>35</translation>
    </message>
    <message>
        <source>40</source>
        <translation>40</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>55</source>
        <translation>55</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>01</source>
        <translation>01</translation>
    </message>
    <message>
        <source>02</source>
        <translation>02</translation>
    </message>
    <message>
        <source>03</source>
        <translation>03</translation>
    </message>
    <message>
        <source>04</source>
        <translation>04</translation>
    </message>
    <message>
        <source>06</source>
        <translation>06</translation>
    </message>
    <message>
        <source>07</source>
        <translation>07</translation>
    </message>
    <message>
        <source>08</source>
        <translation>08</translation>
    </message>
    <message>
        <source>09</source>
        <translation>09</translation>
    </message>
    <message>
        <source>11</source>
        <translation>11</translation>
    </message>
    <message>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <source>13</source>
        <translation>13</translation>
    </message>
    <message>
        <source>14</source>
        <translation>14</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>17</source>
        <translation>17</translation>
    </message>
    <message>
        <source>18</source>
        <translation>18</translation>
    </message>
    <message>
        <source>19</source>
        <translation>19</translation>
    </message>
    <message>
        <source>21</source>
        <translation>21</translation>
    </message>
    <message>
        <source>22</source>
        <translation>22</translation>
    </message>
    <message>
        <source>23</source>
        <translation>23</translation>
    </message>
    <message>
        <source>Sound file</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Hour :Minute</source>
        <translation>Godz. :Minuta</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tytuł:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Z dźwiękiem</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Ścieżka</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Cykl:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Powtarzaj</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nigdy</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Codziennie</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Co tydzień</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Co miesiąc</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Co rok</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Pliki Wave(*.wav) (*.wav);;Wszystkie pliki(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>„%1” to nie godzina: wpisz godzinę od 0 do 23 albo od 1 do 12 z am lub pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>„%1” to nie minuta: wpisz minutę od 0 do 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>„%1” podaje minutę dwa razy: wpisz samą godzinę albo pełny czas z minutą 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Edytuj wpis</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>Wpis nie został zapisany.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>Wpis nie został dodany.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>W międzyczasie został pokazany, zmieniony lub usunięty; Przeglądaj wpisy pokazuje go takim, jaki jest teraz.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>W dni robocze</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Co 2 tygodnie</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Co miesiąc w ten sam dzień tygodnia</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Co miesiąc w ostatni dzień</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Przypomnę Ci tutaj, dźwiękiem, który ustawiłeś!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Konto kalendarza</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Nie działa żaden pęk kluczy, który zachowałby hasło.
Hasło użytkownika %1 na %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Błąd wczytywania obrazu</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Dzisiaj jest %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Przeglądaj wpisy</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Wpisy z dnia</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Wybierz datę</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Pliki iCalendar (*.ics);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Edytuj...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>Usunąć przypomnienie „%1” z %2 o %3?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Nie wróci już: wszystkie powtórzenia znikają razem z nim.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Przypomnienie zostało w międzyczasie pokazane, zmienione lub usunięte: jest na liście takie, jakie jest teraz.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Przegapione przypomnienia</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Te przypomnienia nadeszły, gdy %1 nie był uruchomiony:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Przegapione przypomnienia</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Zachowaj</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>gdy cię nie było</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>gdy %1 nie był uruchomiony</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Te przypomnienia nadeszły, %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>Najstarsze %1 z %2 przypomnień, które nadeszły, %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Czas na ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 min</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Kolor tekstu:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Dzisiaj:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Wyłącz komputer</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Godzina wyłączenia</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Na wierzchu</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Uruchamiaj razem z pulpitem</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>Konto k&amp;alendarza...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Przypomnienia jako powiadomienia</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Wyłącz swój komputer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>Twój komputer zostanie wyłączony!</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>A desktop calendar with timed reminders. Everything else is in the menu of its tray icon.</source>
        <translation>Kalendarz na pulpicie z przypomnieniami o czasie. Wszystko inne jest w menu jego ikony w zasobniku systemowym.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Pokazuje tę pomoc i kończy.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Pokazuje wersję i kończy.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Dodaje do kalendarza przypomnienia z pliku iCalendar, wypisuje, co zrobił, i kończy.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>PLIK.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Zapisuje wszystkie przypomnienia do pliku iCalendar, wypisuje, co zrobił, i kończy.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Synchronizuje raz przypomnienia z kontem kalendarza ustawionym w profilu, wypisuje, co zrobił, i kończy.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Użycie: %1 [opcje]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Nieoczekiwany argument „%1”.</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Podaj tylko jedną z opcji --import, --export i --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Podaj jeden plik do importu lub eksportu.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Kolor:</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>Nd</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Pn</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Wt</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Śr</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Cz</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Pt</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>sty,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>lut,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>mar,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>kwi,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>maj,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>cze,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>lip,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>sie,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>wrz,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>paź,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>lis,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>gru,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Drzemka</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Odrzuć</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: brak ekranu X11 (platforma „%1”): kalendarz jest zwykłym oknem, umieszczonym przez pulpit zamiast w prawym górnym rogu, i zachowuje pełny prostokąt. Przypomnienia i ikona w zasobniku działają jak zwykle.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>Pęk kluczy (Secret Service) nie odpowiedział.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>Pęk kluczy nie zawiera hasła dla tego konta.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>Odmówiono dostępu do pęku kluczy.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Nie działa żaden pęk kluczy (Secret Service).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nie podano przyczyny</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>Pęk kluczy (Secret Service) zawiódł: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>ścieżka samego programu jest nieznana</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>ścieżka programu zawiera znak sterujący, którego wpis pulpitu nie może zawierać</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>Nie można zapisać %1: %2. Tidewell nie będzie uruchamiany z pulpitem.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>Nie można usunąć %1: %2. Tidewell nadal będzie uruchamiany z pulpitem.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>Przypomnienia zostają w pliku; sprawdzenie zostanie powtórzone za %1 s.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>Przypomnienie zostaje w pliku i nie będzie ponownie pokazane, dopóki działa %1.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>Przegapione przypomnienia zostają w pliku i zostaną ponownie pokazane przy następnym uruchomieniu.</translation>
    </message>
</context>
<context>
    <name>ReportList</name>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Godzina</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Wydarzenia</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Plik dźwiękowy</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Powtarzanie</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Opis</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>Dodaj &amp;nowe wpisy</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>&amp;Przeglądaj wpisy</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Ustawienia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Po&amp;moc</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;O programie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>Tidewell</source>
        <translation>Tidewell</translation>
    </message>
</context>
<context>
    <name>StoreErrorText</name>
    <message>
        <source>%1 could not open %2: %3.</source>
        <translation>%1 nie może otworzyć %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>%1 nie może użyć %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>%1 nie może odczytać elementów z %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>%1 nie może odczytać elementów z dnia %4 z %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>%1 nie może odczytać powtarzających się elementów z %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>%1 nie może zapisać elementu w %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>%1 nie może zmienić elementu w %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>%1 nie może rozpocząć zmiany %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>%1 nie może zapisać zmian w %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>%1 nie może cofnąć zmian w %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>%1 nie może usunąć przypomnienia z %2: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>Element nie został zapisany.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>Plik nie został zmieniony.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Pozostaje w pliku.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>sterownik SQLite biblioteki Qt jest niedostępny (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>sterownik SQLite biblioteki Qt nie daje uchwytu SQLite</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>nie ustawiono pliku elementów</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>tabela elementów nie jest otwarta</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>brak bieżącego elementu</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>magazyn elementów</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>Synchronizacja kalendarza nie jest skonfigurowana: brak „Server URL” lub „Calendar URL” w [%1] pliku %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>Synchronizacja kalendarza jest wyłączona („Enabled” w [%1] pliku %2 nie jest równe 1).</translation>
    </message>
</context>
<context>
    <name>SyncText</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Calendar sync: %1</source>
        <translation>Synchronizacja kalendarza: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Synchronizacja kalendarza: odebrano %1, usunięto %2, wysłano %3, potwierdzono %4.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 pochodzi z innej wersji</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>nie można wczytać jego modułu iCalendar (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minutę</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 sekundę</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bajtów</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 to inny serwer niż serwer konta (%2): hasło nie jest tam wysyłane.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 przekierowuje żądanie w kółko.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 przekierowuje na adres innego rodzaju (%2), za którym program nie podąża.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 przekierowuje na %2, inny serwer: hasło nie jest tam wysyłane, więc przekierowanie nie jest wykonywane.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 nie zakończył odpowiedzi w ciągu %2.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 wysłał odpowiedź większą niż %2, której program nie czyta.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 nie odpowiedział na czas (przez %2 nic nie przyszło).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>Certyfikat %1 nie jest zaufany.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 nie odpowiedział na czas.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>Nie znaleziono %1 (nie ma takiego hosta lub brak sieci).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 jest nieosiągalny (połączenie zostało odrzucone).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 jest nieosiągalny: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>Synchronizacja została zatrzymana.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>Odpowiedź %1 została ucięta: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Zła nazwa użytkownika lub hasło (%1 odpowiedział 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 odmówił dostępu do %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 nie ma niczego pod %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 jest na razie niedostępny (503); prosi o ponowną próbę za %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 jest na razie niedostępny (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 zgłosił błąd (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 odpowiedział %2 na %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>odpowiedź deklaruje typ dokumentu, który w odpowiedzi WebDAV jest zbędny</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>odpowiedź nie jest multistatusem WebDAV</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>odpowiedź wymienia ponad %1 zasobów</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 nie podał listy wydarzeń kalendarza: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 nie podał listy wydarzeń kalendarza.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 nie wysłał wydarzeń kalendarza: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 nie wysłał wydarzeń kalendarza.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 nie jest serwerem CalDAV (nie odpowiedział jak serwer CalDAV).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 wskazuje dla Twojego konta inny serwer (%2): hasło nie jest tam wysyłane; wpisz zamiast tego adres kalendarza.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 wskazuje dla Twoich kalendarzy inny serwer (%2): hasło nie jest tam wysyłane; wpisz zamiast tego adres kalendarza.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 nie podaje, gdzie są Twoje kalendarze: wpisz zamiast tego adres kalendarza.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Połączono z %1, ale nie ma on kalendarzy dla tego użytkownika.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Nie ustawiono adresu serwera ani kalendarza.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>„%1” nie jest adresem internetowym.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>Adres %1 zawiera hasło: powinno ono być w pęku kluczy lub w poleceniu hasła, nie w profilu.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 nie jest szyfrowany (http://): dla serwera na innym komputerze używany jest tylko https://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>„%1” nie jest adresem http:// ani https://.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>Nie można uruchomić polecenia hasła %1: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>Polecenie hasła %1 nie zakończyło się w ciągu minuty.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>Polecenie hasła %1 nie powiodło się (kod wyjścia %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>Polecenie hasła %1 nie wypisało hasła.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Nie zapisano hasła dla %1: ustaw je w Koncie kalendarza albo ustaw „Password Command”.</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Nie można odczytać z pęku kluczy hasła dla %1 (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Połączono: znaleziono 1 kalendarz.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minutę</numerusform>
            <numerusform>%n minuty</numerusform>
            <numerusform>%n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n sekundę</numerusform>
            <numerusform>%n sekundy</numerusform>
            <numerusform>%n sekund</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Synchronizacja kalendarza: kalendarz jest tylko do odczytu; przypomnienia zamknięte tutaj zostają otwarte na innych urządzeniach</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Synchronizacja kalendarza: kalendarz nie podał żadnych wydarzeń; 1 przypomnienie zachowane, dopóki znów ich nie poda</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Synchronizacja kalendarza: kalendarz nie podał żadnych wydarzeń; zachowane przypomnienia: %1, dopóki znów ich nie poda</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>jeszcze nie zsynchronizowano</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>ostatnia synchronizacja %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>serwer nieosiągalny</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>złe hasło</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>błąd serwera</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>zobacz Konto kalendarza</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Synchronizacja kalendarza: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Synchronizacja kalendarza: kalendarz „%1” jest tylko do odczytu; przypomnienia zamknięte tutaj zostają otwarte na innych urządzeniach</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 w „%2”</translation>
    </message>
</context>
<context>
    <name>TransferText</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>past</source>
        <translation>minione</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>już istniejące</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>odwołane lub zakończone</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>bez daty</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>nieprawidłowe</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>Zaimportowano 1 przypomnienie</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>Zaimportowano %n przypomnienie</numerusform>
            <numerusform>Zaimportowano %n przypomnienia</numerusform>
            <numerusform>Zaimportowano %n przypomnień</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, pominięto: %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>1 event is still to come but its alarm time has passed: it reminds at the next minute.</source>
        <translation>1 wydarzenie jest jeszcze przed nami, ale jego czas alarmu minął: przypomni w następnej minucie.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n wydarzenie jest jeszcze przed nami, ale jego czas alarmu minął: przypomni w następnej minucie.</numerusform>
            <numerusform>%n wydarzenia są jeszcze przed nami, ale ich czasy alarmu minęły: przypomną w następnej minucie.</numerusform>
            <numerusform>%n wydarzeń jest jeszcze przed nami, ale ich czasy alarmu minęły: przypomną w następnej minucie.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 wcześniej zaimportowane wydarzenie zmieniło się: jego wcześniejsze przypomnienie zastąpiono.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n wcześniej zaimportowane wydarzenie zmieniło się: jego wcześniejsze przypomnienie zastąpiono.</numerusform>
            <numerusform>%n wcześniej zaimportowane wydarzenia zmieniły się: ich wcześniejsze przypomnienia zastąpiono.</numerusform>
            <numerusform>%n wcześniej zaimportowanych wydarzeń zmieniło się: ich wcześniejsze przypomnienia zastąpiono.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 wcześniej zaimportowane wydarzenie jest teraz odwołane lub zakończone: jego przypomnienie usunięto.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n wcześniej zaimportowane wydarzenie jest teraz odwołane lub zakończone: jego przypomnienie usunięto.</numerusform>
            <numerusform>%n wcześniej zaimportowane wydarzenia są teraz odwołane lub zakończone: ich przypomnienia usunięto.</numerusform>
            <numerusform>%n wcześniej zaimportowanych wydarzeń jest teraz odwołanych lub zakończonych: ich przypomnienia usunięto.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 powtarzające się przypomnienie straciło koniec swojej serii (UNTIL lub COUNT): powtarza się aż do usunięcia.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n powtarzające się przypomnienie straciło koniec swojej serii (UNTIL lub COUNT): powtarza się aż do usunięcia.</numerusform>
            <numerusform>%n powtarzające się przypomnienia straciły koniec swojej serii (UNTIL lub COUNT): powtarzają się aż do usunięcia.</numerusform>
            <numerusform>%n powtarzających się przypomnień straciło koniec swojej serii (UNTIL lub COUNT): powtarzają się aż do usunięcia.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 wydarzenie powtarza się w sposób, którego Tidewell nie potrafi zachować: zaimportowano tylko jego najbliższe wystąpienie.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n wydarzenie powtarza się w sposób, którego Tidewell nie potrafi zachować: zaimportowano tylko jego najbliższe wystąpienie.</numerusform>
            <numerusform>%n wydarzenia powtarzają się w sposób, którego Tidewell nie potrafi zachować: zaimportowano tylko ich najbliższe wystąpienia.</numerusform>
            <numerusform>%n wydarzeń powtarza się w sposób, którego Tidewell nie potrafi zachować: zaimportowano tylko ich najbliższe wystąpienia.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Znajdują się w %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 wydarzenie powtarza się częściej niż codziennie: zaimportowano tylko jego najbliższe wystąpienie.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n wydarzenie powtarza się częściej niż codziennie: zaimportowano tylko jego najbliższe wystąpienie.</numerusform>
            <numerusform>%n wydarzenia powtarzają się częściej niż codziennie: zaimportowano tylko ich najbliższe wystąpienia.</numerusform>
            <numerusform>%n wydarzeń powtarza się częściej niż codziennie: zaimportowano tylko ich najbliższe wystąpienia.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Plik jest pusty.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>Plik jest większy niż %1 MB; Tidewell importuje naraz najwyżej %2 wydarzeń.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>Plik nie jest poprawnym tekstem UTF-8, a plik iCalendar musi nim być.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>Plik zawiera dane binarne, a nie tekst iCalendar.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>Plik nie jest plikiem iCalendar: nie zaczyna się od BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>Plik zawiera %1 wydarzeń; Tidewell importuje naraz najwyżej %2.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>Plik nie jest kompletnym plikiem iCalendar: mógł zostać ucięty.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>Plik zagnieżdża składniki głębiej niż na %1 poziomów, czego nie robi żaden kalendarz.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Wydarzenie lub inna część pliku ma ponad %1 właściwości; Tidewell odczytuje najwyżej %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(bez nazwy)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>Strefa czasowa „%1” w pliku zmienia czas ponad %2 razy w roku; Tidewell nie może użyć takiej strefy.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>bez ustalonej częstotliwości</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>Strefa czasowa „%1” w pliku zmienia czas według reguły powtarzanej %2, a nie co rok; Tidewell nie może użyć takiej strefy.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>Strefy czasowe w pliku zmieniają czas łącznie ponad %1 razy; Tidewell nie może użyć aż tylu.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Jest %1 przypomnień; Tidewell zapisuje do jednego pliku najwyżej %2, tyle, ile odczytuje import.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>Przypomnienia dałyby plik większy niż %1 MB, więcej, niż odczytuje import.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 pochodzi z innej wersji</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>nie można wczytać jego modułu iCalendar (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>Wyeksportowano 1 przypomnienie do %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>Wyeksportowano %n przypomnienie do %1.</numerusform>
            <numerusform>Wyeksportowano %n przypomnienia do %1.</numerusform>
            <numerusform>Wyeksportowano %n przypomnień do %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>Pominięto 1 element z nieprawidłowym dniem lub godziną.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>Pominięto %n element z nieprawidłowym dniem lub godziną.</numerusform>
            <numerusform>Pominięto %n elementy z nieprawidłowym dniem lub godziną.</numerusform>
            <numerusform>Pominięto %n elementów z nieprawidłowym dniem lub godziną.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>%1 nie może odczytać %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>%1 nie może zapisać do %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>%1 nie może zaimportować %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>%1 nie może wyeksportować do %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Niczego nie zaimportowano.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Niczego nie wyeksportowano.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Niczego nie zaimportowano z %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Niczego nie wyeksportowano do %2.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>Import %1 został anulowany.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 jest uszkodzony. Zapisuje tylko, skąd pochodzą zaimportowane i zsynchronizowane przypomnienia: przenieś go gdzie indziej (zostanie utworzony nowy) i zaimportuj ponownie. %2</translation>
    </message>
</context>
</TS>
