<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name>AccountForm</name>
    <message>
        <source>Enter the address of the server or calendar to sync with.</source>
        <translation>Introduza o endereço do servidor ou do calendário a sincronizar.</translation>
    </message>
</context>
<context>
    <name>BackgroundImport</name>
    <message>
        <source>Reading %1 ...</source>
        <translation>A ler %1 ...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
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
        <translation>Conta do calendário</translation>
    </message>
    <message>
        <source>Server or calendar &amp;URL:</source>
        <translation>&amp;URL do servidor ou do calendário:</translation>
    </message>
    <message>
        <source>https://dav.example.org/</source>
        <translation>https://dav.example.org/</translation>
    </message>
    <message>
        <source>U&amp;ser:</source>
        <translation>U&amp;tilizador:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Palavra-passe:</translation>
    </message>
    <message>
        <source>Sync with this calendar</source>
        <translation>Sincronizar com este calendário</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <translation>&amp;Testar</translation>
    </message>
    <message>
        <source>Calendars found by Test</source>
        <translation>Calendários encontrados no teste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The password comes from &quot;Password Command&quot; in the profile: leave the field empty.</source>
        <translation>A palavra-passe vem de «Password Command» no perfil: deixe o campo vazio.</translation>
    </message>
    <message>
        <source>(stored in the keyring)</source>
        <translation>(guardada no porta-chaves)</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: a password entered here cannot be kept.</source>
        <translation>Nenhum porta-chaves (Secret Service) está ativo: uma palavra-passe introduzida aqui não pode ser guardada.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running: Tidewell will ask for the password at each start, or set &quot;Password Command&quot; in the profile.</source>
        <translation>Nenhum porta-chaves (Secret Service) está ativo: o Tidewell pedirá a palavra-passe em cada arranque, ou defina «Password Command» no perfil.</translation>
    </message>
    <message>
        <source>The password could not be kept in the keyring: %1</source>
        <translation>Não foi possível guardar a palavra-passe no porta-chaves: %1</translation>
    </message>
    <message>
        <source>The password was not kept: there is no server address to keep it for.</source>
        <translation>A palavra-passe não foi guardada: não há endereço de servidor a que a associar.</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>Testing...</source>
        <translation>A testar...</translation>
    </message>
    <message>
        <source>The test was stopped.</source>
        <translation>O teste foi parado.</translation>
    </message>
    <message>
        <source>&amp;Calendars found by Test (ticked ones are synced):</source>
        <translation>&amp;Calendários encontrados no teste (os marcados são sincronizados):</translation>
    </message>
    <message>
        <source>&amp;New items go to</source>
        <translation>&amp;Novos itens em</translation>
    </message>
    <message>
        <source>New items go to</source>
        <translation>Novos itens em</translation>
    </message>
</context>
<context>
    <name>CAddItemDlg</name>
    <message>
        <source>Add New Item</source>
        <translation>Adicionar item</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minuto</translation>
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
        <translation>Hora</translation>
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
        <translation>Ficheiro de som</translation>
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
        <translation>Hora :Minuto</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Tít.:</translation>
    </message>
    <message>
        <source>PlaySound</source>
        <translation>Tocar som</translation>
    </message>
    <message>
        <source>Details:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>PathName</source>
        <translation>Caminho</translation>
    </message>
    <message>
        <source>Repeat:</source>
        <translation>Repetir:</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nunca</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Diariamente</translation>
    </message>
    <message>
        <source>Every week</source>
        <translation>Semanalmente</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Mensalmente</translation>
    </message>
    <message>
        <source>Every year</source>
        <translation>Anualmente</translation>
    </message>
    <message>
        <source>Wave Files(*.wav) (*.wav);;All Files(*.*) (*)</source>
        <translation>Ficheiros Wave(*.wav) (*.wav);;Todos os ficheiros(*.*) (*)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no hour: type an hour from 0 to 23, or from 1 to 12 with am or pm.</source>
        <translation>«%1» não é uma hora: escreva uma hora de 0 a 23, ou de 1 a 12 com am ou pm.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no minute: type a minute from 0 to 59.</source>
        <translation>«%1» não é um minuto: escreva um minuto de 0 a 59.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; gives the minute twice: type the hour alone, or the whole time with the minute at 00.</source>
        <translation>«%1» dá o minuto duas vezes: escreva só a hora, ou a hora completa com o minuto a 00.</translation>
    </message>
    <message>
        <source>Edit Item</source>
        <translation>Editar item</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>The item was not saved.</source>
        <translation>O item não foi guardado.</translation>
    </message>
    <message>
        <source>The item was not added.</source>
        <translation>O item não foi adicionado.</translation>
    </message>
    <message>
        <source>It was shown, changed or removed meanwhile; Check Items lists it as it is now.</source>
        <translation>Entretanto foi mostrado, alterado ou removido; Ver itens mostra-o tal como está agora.</translation>
    </message>
    <message>
        <source>Every weekday</source>
        <translation>Dias úteis</translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Quinzenalmente</translation>
    </message>
    <message>
        <source>Every month on the same weekday</source>
        <translation>Mensalmente no mesmo dia da semana</translation>
    </message>
    <message>
        <source>Every month on the last day</source>
        <translation>Mensalmente no último dia</translation>
    </message>
</context>
<context>
    <name>CCalendarApp</name>
    <message>
        <source>I wil Remind You here as well as Sound You Have Set!</source>
        <translation>Vou lembrá-lo aqui, com o som que escolheu!</translation>
    </message>
</context>
<context>
    <name>CCalendarDlg</name>
    <message>
        <source>Calendar Account</source>
        <translation>Conta do calendário</translation>
    </message>
    <message>
        <source>No keyring is running to keep the password.
Password of %1 at %2:</source>
        <translation>Nenhum porta-chaves está ativo para guardar a palavra-passe.
Palavra-passe de %1 em %2:</translation>
    </message>
    <message>
        <source>Error loading bitmap</source>
        <translation>Erro ao carregar a imagem</translation>
    </message>
    <message>
        <source>Today is %1</source>
        <translation>Hoje é %1</translation>
    </message>
</context>
<context>
    <name>CCheckItemsDlg</name>
    <message>
        <source>Check Items</source>
        <translation>Ver itens</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Items of the day</source>
        <translation>Itens do dia</translation>
    </message>
    <message>
        <source>Select Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Select Date</source>
        <translation>Escolher data</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics);;All files (*)</source>
        <translation>Ficheiros iCalendar (*.ics);;Todos os ficheiros (*)</translation>
    </message>
    <message>
        <source>Edit...</source>
        <translation>Editar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete the reminder &quot;%1&quot; of %2 at %3?</source>
        <translation>Eliminar o lembrete «%1» de %2 às %3?</translation>
    </message>
    <message>
        <source>It does not come again: every repeat goes with it.</source>
        <translation>Não volta mais: todas as repetições vão com ele.</translation>
    </message>
    <message>
        <source>The reminder was shown, changed or removed meanwhile: it is listed as it is now.</source>
        <translation>Entretanto o lembrete foi mostrado, alterado ou removido: está listado tal como está agora.</translation>
    </message>
</context>
<context>
    <name>CMissedDlg</name>
    <message>
        <source>Missed Reminders</source>
        <translation>Lembretes perdidos</translation>
    </message>
    <message>
        <source>These reminders came while %1 was not running:</source>
        <translation>Estes lembretes chegaram enquanto o %1 não estava a correr:</translation>
    </message>
    <message>
        <source>Missed reminders</source>
        <translation>Lembretes perdidos</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Manter</translation>
    </message>
    <message>
        <source>while you were away</source>
        <translation>enquanto esteve ausente</translation>
    </message>
    <message>
        <source>while %1 was not running</source>
        <translation>enquanto o %1 não estava a correr</translation>
    </message>
    <message>
        <source>These reminders came %1:</source>
        <translation>Estes lembretes chegaram %1:</translation>
    </message>
    <message>
        <source>The oldest %1 of %2 reminders that came %3:</source>
        <translation>Os %1 mais antigos de %2 lembretes que chegaram %3:</translation>
    </message>
</context>
<context>
    <name>CRemindDlg</name>
    <message>
        <source>It&apos;s time for me to ...</source>
        <translation>Está na hora de ...</translation>
    </message>
    <message>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 minutos</translation>
    </message>
</context>
<context>
    <name>CSettingDlg</name>
    <message>
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Font&amp;Color:</source>
        <translation>&amp;Cor do texto:</translation>
    </message>
    <message>
        <source>Today&apos;s Color:</source>
        <translation>Cor de hoje:</translation>
    </message>
    <message>
        <source>&lt;&lt;...</source>
        <translation>&lt;&lt;...</translation>
    </message>
    <message>
        <source>Shut Down Computer</source>
        <translation>Desligar o computador</translation>
    </message>
    <message>
        <source>Shut-down time</source>
        <translation>Hora de desligar</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Always On Top</source>
        <translation>Sempre acima</translation>
    </message>
    <message>
        <source>Start with the desktop</source>
        <translation>Iniciar com a sessão</translation>
    </message>
    <message>
        <source>Calendar &amp;Account...</source>
        <translation>Conta do c&amp;alendário...</translation>
    </message>
    <message>
        <source>Show reminders as desktop notifications</source>
        <translation>Lembretes como notificações no ecrã</translation>
    </message>
</context>
<context>
    <name>CShutDownDlg</name>
    <message>
        <source>Shut Down Your Computer</source>
        <translation>Desligar o seu computador</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Your Computer Will be Shut Down !</source>
        <translation>O seu computador vai ser desligado!</translation>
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
        <translation>Um calendário de ambiente de trabalho com lembretes à hora certa. Tudo o resto está no menu do seu ícone na área de notificação.</translation>
    </message>
    <message>
        <source>Shows this help and ends.</source>
        <translation>Mostra esta ajuda e termina.</translation>
    </message>
    <message>
        <source>Shows the version and ends.</source>
        <translation>Mostra a versão e termina.</translation>
    </message>
    <message>
        <source>Adds the reminders of an iCalendar file to the calendar, prints what it did and ends.</source>
        <translation>Adiciona ao calendário os lembretes de um ficheiro iCalendar, mostra o que fez e termina.</translation>
    </message>
    <message>
        <source>FILE.ics</source>
        <translation>FICHEIRO.ics</translation>
    </message>
    <message>
        <source>Writes every reminder to an iCalendar file, prints what it did and ends.</source>
        <translation>Escreve todos os lembretes num ficheiro iCalendar, mostra o que fez e termina.</translation>
    </message>
    <message>
        <source>Syncs the reminders once with the calendar account set in the profile, prints what it did and ends.</source>
        <translation>Sincroniza uma vez os lembretes com a conta do calendário definida no perfil, mostra o que fez e termina.</translation>
    </message>
    <message>
        <source>Usage: %1 [options]</source>
        <translation>Utilização: %1 [opções]</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>Give one of --import, --export and --sync.</source>
        <translation>Indique apenas uma de --import, --export e --sync.</translation>
    </message>
    <message>
        <source>Give one file to import or export.</source>
        <translation>Indique um só ficheiro para importar ou exportar.</translation>
    </message>
</context>
<context>
    <name>FontColorDialog</name>
    <message>
        <source>Font</source>
        <translation>Tipo de letra</translation>
    </message>
    <message>
        <source>Color:</source>
        <translation>Cor:</translation>
    </message>
</context>
<context>
    <name>MonthFace</name>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Seg</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Ter</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Qua</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Qui</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Sex</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Jan.,</source>
        <translation>jan.,</translation>
    </message>
    <message>
        <source>Feb.,</source>
        <translation>fev.,</translation>
    </message>
    <message>
        <source>Mar.,</source>
        <translation>mar.,</translation>
    </message>
    <message>
        <source>Apr.,</source>
        <translation>abr.,</translation>
    </message>
    <message>
        <source>May,</source>
        <translation>mai.,</translation>
    </message>
    <message>
        <source>Jun.,</source>
        <translation>jun.,</translation>
    </message>
    <message>
        <source>July,</source>
        <translation>jul.,</translation>
    </message>
    <message>
        <source>Aug.,</source>
        <translation>ago.,</translation>
    </message>
    <message>
        <source>Sept.,</source>
        <translation>set.,</translation>
    </message>
    <message>
        <source>Oct.,</source>
        <translation>out.,</translation>
    </message>
    <message>
        <source>Nov.,</source>
        <translation>nov.,</translation>
    </message>
    <message>
        <source>Dec.,</source>
        <translation>dez.,</translation>
    </message>
</context>
<context>
    <name>NotificationPresenter</name>
    <message>
        <source>Snooze</source>
        <translation>Adiar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>PlatformChoice</name>
    <message>
        <source>Tidewell: no X11 display (platform &quot;%1&quot;): the calendar is an ordinary window, placed by the desktop rather than at the top right, and it keeps its full rectangle. Reminders and the tray icon work as usual.
</source>
        <translation>Tidewell: sem ecrã X11 (plataforma «%1»): o calendário é uma janela normal, colocada pelo ambiente de trabalho em vez de no canto superior direito, e mantém o seu retângulo completo. Os lembretes e o ícone da área de notificação funcionam como habitualmente.
</translation>
    </message>
</context>
<context>
    <name>PlatformText</name>
    <message>
        <source>The keyring (Secret Service) did not answer.</source>
        <translation>O porta-chaves (Secret Service) não respondeu.</translation>
    </message>
    <message>
        <source>The keyring holds no password for this account.</source>
        <translation>O porta-chaves não tem nenhuma palavra-passe para esta conta.</translation>
    </message>
    <message>
        <source>Access to the keyring was refused.</source>
        <translation>O acesso ao porta-chaves foi recusado.</translation>
    </message>
    <message>
        <source>No keyring (Secret Service) is running.</source>
        <translation>Não está a correr nenhum porta-chaves (Secret Service).</translation>
    </message>
    <message>
        <source>no reason given</source>
        <translation>nenhum motivo indicado</translation>
    </message>
    <message>
        <source>The keyring (Secret Service) failed: %1</source>
        <translation>O porta-chaves (Secret Service) falhou: %1</translation>
    </message>
    <message>
        <source>the program&apos;s own path is not known</source>
        <translation>o caminho do próprio programa não é conhecido</translation>
    </message>
    <message>
        <source>the program&apos;s path holds a control character that a desktop entry cannot hold</source>
        <translation>o caminho do programa contém um carácter de controlo que uma entrada do ambiente de trabalho não pode ter</translation>
    </message>
    <message>
        <source>Could not write %1: %2. Tidewell will not start with the desktop.</source>
        <translation>Não foi possível escrever %1: %2. O Tidewell não vai arrancar com o ambiente de trabalho.</translation>
    </message>
    <message>
        <source>Could not remove %1: %2. Tidewell will still start with the desktop.</source>
        <translation>Não foi possível remover %1: %2. O Tidewell continua a arrancar com o ambiente de trabalho.</translation>
    </message>
</context>
<context>
    <name>ReminderEngine</name>
    <message>
        <source>The reminders stay in the file; the check tries again in %1 seconds.</source>
        <translation>Os lembretes ficam no ficheiro; a verificação tenta de novo dentro de %1 segundos.</translation>
    </message>
    <message>
        <source>The reminder stays in the file and is not shown again while %1 runs.</source>
        <translation>O lembrete fica no ficheiro e não volta a ser mostrado enquanto o %1 estiver a correr.</translation>
    </message>
    <message>
        <source>The missed reminders stay in the file and are listed again at the next start.</source>
        <translation>Os lembretes perdidos ficam no ficheiro e voltam a ser listados no próximo arranque.</translation>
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
        <translation>Hora</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Events</source>
        <translation>Eventos</translation>
    </message>
    <message>
        <source>WavePath</source>
        <translation>Ficheiro de som</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Repetição</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Notas</translation>
    </message>
</context>
<context>
    <name>Resources</name>
    <message>
        <source>Add &amp;New Items</source>
        <translation>Adicionar &amp;itens</translation>
    </message>
    <message>
        <source>&amp;Check Items</source>
        <translation>&amp;Ver itens</translation>
    </message>
    <message>
        <source>&amp;Setting</source>
        <translation>&amp;Definições</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aj&amp;uda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Sair</translation>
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
        <translation>O %1 não conseguiu abrir %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not use %2: %3.</source>
        <translation>O %1 não conseguiu usar %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %2: %3.</source>
        <translation>O %1 não conseguiu ler os itens de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the items of %4 from %2: %3.</source>
        <translation>O %1 não conseguiu ler os itens de %4 em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not read the repeating items of %2: %3.</source>
        <translation>O %1 não conseguiu ler os itens repetidos de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not store the item in %2: %3.</source>
        <translation>O %1 não conseguiu guardar o item em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not change the item in %2: %3.</source>
        <translation>O %1 não conseguiu alterar o item em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not start a change of %2: %3.</source>
        <translation>O %1 não conseguiu iniciar uma alteração de %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not save the changes to %2: %3.</source>
        <translation>O %1 não conseguiu guardar as alterações em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not undo the changes to %2: %3.</source>
        <translation>O %1 não conseguiu desfazer as alterações em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not remove the reminder from %2: %3.</source>
        <translation>O %1 não conseguiu remover o lembrete de %2: %3.</translation>
    </message>
    <message>
        <source>The item was not stored.</source>
        <translation>O item não foi guardado.</translation>
    </message>
    <message>
        <source>The file was not changed.</source>
        <translation>O ficheiro não foi alterado.</translation>
    </message>
    <message>
        <source>It stays in the file.</source>
        <translation>Fica no ficheiro.</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver is not available (libqt6sql6-sqlite)</source>
        <translation>o controlador SQLite do Qt não está disponível (libqt6sql6-sqlite)</translation>
    </message>
    <message>
        <source>Qt&apos;s SQLite driver gives no SQLite handle</source>
        <translation>o controlador SQLite do Qt não dá nenhum identificador SQLite</translation>
    </message>
    <message>
        <source>no item file is set</source>
        <translation>nenhum ficheiro de itens está definido</translation>
    </message>
    <message>
        <source>the item table is not open</source>
        <translation>a tabela de itens não está aberta</translation>
    </message>
    <message>
        <source>there is no current item</source>
        <translation>não há nenhum item atual</translation>
    </message>
    <message>
        <source>the item store</source>
        <translation>o armazenamento de itens</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source>Calendar sync is not set up: no &quot;Server URL&quot; or &quot;Calendar URL&quot; in [%1] of %2.</source>
        <translation>A sincronização do calendário não está configurada: não há «Server URL» nem «Calendar URL» em [%1] de %2.</translation>
    </message>
    <message>
        <source>Calendar sync is off (&quot;Enabled&quot; in [%1] of %2 is not 1).</source>
        <translation>A sincronização do calendário está desligada («Enabled» em [%1] de %2 não é 1).</translation>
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
        <translation>Sincronização do calendário: %1</translation>
    </message>
    <message>
        <source>Calendar sync: %1 received, %2 removed, %3 sent, %4 acknowledged.</source>
        <translation>Sincronização do calendário: %1 recebidos, %2 removidos, %3 enviados, %4 confirmados.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 é de outra versão</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>não foi possível carregar o seu módulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 minuto</translation>
    </message>
    <message>
        <source>1 second</source>
        <translation>1 segundo</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 is another server than the account&apos;s (%2): the password is not sent there.</source>
        <translation>%1 é outro servidor que não o da conta (%2): a palavra-passe não é enviada para lá.</translation>
    </message>
    <message>
        <source>%1 sent the request round in redirects.</source>
        <translation>%1 fez o pedido andar às voltas em redirecionamentos.</translation>
    </message>
    <message>
        <source>%1 redirected to another kind of address (%2), which is not followed.</source>
        <translation>%1 redirecionou para outro tipo de endereço (%2), que não é seguido.</translation>
    </message>
    <message>
        <source>%1 redirected to %2, another server: the password is not sent there, so the redirect is not followed.</source>
        <translation>%1 redirecionou para %2, outro servidor: a palavra-passe não é enviada para lá, por isso o redirecionamento não é seguido.</translation>
    </message>
    <message>
        <source>%1 did not finish its answer within %2.</source>
        <translation>%1 não terminou a resposta em %2.</translation>
    </message>
    <message>
        <source>%1 sent an answer larger than %2, which is not read.</source>
        <translation>%1 enviou uma resposta maior do que %2, que não é lida.</translation>
    </message>
    <message>
        <source>%1 did not answer in time (nothing came for %2).</source>
        <translation>%1 não respondeu a tempo (nada chegou durante %2).</translation>
    </message>
    <message>
        <source>The certificate of %1 is not trusted.</source>
        <translation>O certificado de %1 não é de confiança.</translation>
    </message>
    <message>
        <source>%1 did not answer in time.</source>
        <translation>%1 não respondeu a tempo.</translation>
    </message>
    <message>
        <source>%1 was not found (no such host, or no network).</source>
        <translation>%1 não foi encontrado (esse anfitrião não existe, ou não há rede).</translation>
    </message>
    <message>
        <source>%1 is not reachable (the connection was refused).</source>
        <translation>%1 está inacessível (a ligação foi recusada).</translation>
    </message>
    <message>
        <source>%1 is not reachable: %2</source>
        <translation>%1 está inacessível: %2</translation>
    </message>
    <message>
        <source>The sync was stopped.</source>
        <translation>A sincronização foi parada.</translation>
    </message>
    <message>
        <source>The answer of %1 was cut short: %2</source>
        <translation>A resposta de %1 foi interrompida: %2</translation>
    </message>
    <message>
        <source>Wrong user name or password (%1 answered 401).</source>
        <translation>Nome de utilizador ou palavra-passe errados (%1 respondeu 401).</translation>
    </message>
    <message>
        <source>%1 refused access to %2 (403).</source>
        <translation>%1 recusou o acesso a %2 (403).</translation>
    </message>
    <message>
        <source>%1 has nothing at %2 (404).</source>
        <translation>%1 não tem nada em %2 (404).</translation>
    </message>
    <message>
        <source>%1 is not available for now (503); it asks to be tried again in %2.</source>
        <translation>%1 não está disponível por agora (503); pede que se tente de novo daqui a %2.</translation>
    </message>
    <message>
        <source>%1 is not available for now (503).</source>
        <translation>%1 não está disponível por agora (503).</translation>
    </message>
    <message>
        <source>%1 had an error (%2).</source>
        <translation>%1 teve um erro (%2).</translation>
    </message>
    <message>
        <source>%1 answered %2 to %3.</source>
        <translation>%1 respondeu %2 a %3.</translation>
    </message>
    <message>
        <source>the answer declares a document type, which a WebDAV answer has no use for</source>
        <translation>a resposta declara um tipo de documento, que uma resposta WebDAV não usa</translation>
    </message>
    <message>
        <source>the answer is not a WebDAV multistatus</source>
        <translation>a resposta não é um multistatus WebDAV</translation>
    </message>
    <message>
        <source>the answer lists more than %1 resources</source>
        <translation>a resposta lista mais de %1 recursos</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events: %2.</source>
        <translation>%1 não listou os eventos do calendário: %2.</translation>
    </message>
    <message>
        <source>%1 did not list the calendar&apos;s events.</source>
        <translation>%1 não listou os eventos do calendário.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events: %2.</source>
        <translation>%1 não enviou os eventos do calendário: %2.</translation>
    </message>
    <message>
        <source>%1 did not send the calendar&apos;s events.</source>
        <translation>%1 não enviou os eventos do calendário.</translation>
    </message>
    <message>
        <source>%1 is not a CalDAV server (it did not answer as one).</source>
        <translation>%1 não é um servidor CalDAV (não respondeu como tal).</translation>
    </message>
    <message>
        <source>%1 points to another server for your account (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 aponta para outro servidor para a sua conta (%2): a palavra-passe não é enviada para lá; introduza antes o endereço de um calendário.</translation>
    </message>
    <message>
        <source>%1 points to another server for your calendars (%2): the password is not sent there; enter a calendar&apos;s address instead.</source>
        <translation>%1 aponta para outro servidor para os seus calendários (%2): a palavra-passe não é enviada para lá; introduza antes o endereço de um calendário.</translation>
    </message>
    <message>
        <source>%1 does not say where your calendars are: enter a calendar&apos;s address instead.</source>
        <translation>%1 não diz onde estão os seus calendários: introduza antes o endereço de um calendário.</translation>
    </message>
    <message>
        <source>Connected to %1, but it has no calendars for this user.</source>
        <translation>Ligado a %1, mas não tem calendários para este utilizador.</translation>
    </message>
    <message>
        <source>No server or calendar address is set.</source>
        <translation>Não está definido nenhum endereço de servidor ou calendário.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address.</source>
        <translation>«%1» não é um endereço web.</translation>
    </message>
    <message>
        <source>The address of %1 holds a password: it belongs in the keyring or the password command, not in the profile.</source>
        <translation>O endereço de %1 contém uma palavra-passe: ela pertence ao porta-chaves ou ao comando da palavra-passe, não ao perfil.</translation>
    </message>
    <message>
        <source>%1 is not encrypted (http://): only https:// is used for a server on another machine.</source>
        <translation>%1 não está cifrado (http://): para um servidor noutra máquina só se usa https://.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an http:// or https:// address.</source>
        <translation>«%1» não é um endereço http:// ou https://.</translation>
    </message>
    <message>
        <source>The password command %1 could not be started: %2</source>
        <translation>Não foi possível iniciar o comando da palavra-passe %1: %2</translation>
    </message>
    <message>
        <source>The password command %1 did not finish within a minute.</source>
        <translation>O comando da palavra-passe %1 não terminou num minuto.</translation>
    </message>
    <message>
        <source>The password command %1 failed (exit code %2).</source>
        <translation>O comando da palavra-passe %1 falhou (código de saída %2).</translation>
    </message>
    <message>
        <source>The password command %1 printed no password.</source>
        <translation>O comando da palavra-passe %1 não imprimiu nenhuma palavra-passe.</translation>
    </message>
    <message>
        <source>No password is stored for %1: set one in Calendar Account, or a &quot;Password Command&quot;.</source>
        <translation>Não há nenhuma palavra-passe guardada para %1: defina uma em Conta do calendário, ou um «Password Command».</translation>
    </message>
    <message>
        <source>No password for %1 could be read from the keyring (%2).</source>
        <translation>Não foi possível ler do porta-chaves uma palavra-passe para %1 (%2).</translation>
    </message>
    <message>
        <source>Connected: found 1 calendar.</source>
        <translation>Ligado: encontrado 1 calendário.</translation>
    </message>
    <message numerus="yes">
        <source>%n minutes</source>
        <translation>
            <numerusform>%n minuto</numerusform>
            <numerusform>%n minutos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncTip</name>
    <message>
        <source>Calendar sync: the calendar is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronização do calendário: o calendário é só de leitura; os lembretes fechados aqui ficam abertos nos seus outros dispositivos</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; 1 reminder kept until it does so again</source>
        <translation>Sincronização do calendário: o calendário não listou eventos; 1 lembrete mantido até voltar a listá-los</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar listed no events; %1 reminders kept until it does so again</source>
        <translation>Sincronização do calendário: o calendário não listou eventos; %1 lembretes mantidos até voltar a listá-los</translation>
    </message>
    <message>
        <source>not synced yet</source>
        <translation>ainda não sincronizado</translation>
    </message>
    <message>
        <source>last synced %1</source>
        <translation>última sincronização %1</translation>
    </message>
    <message>
        <source>server not reachable</source>
        <translation>servidor inacessível</translation>
    </message>
    <message>
        <source>wrong password</source>
        <translation>palavra-passe errada</translation>
    </message>
    <message>
        <source>server error</source>
        <translation>erro do servidor</translation>
    </message>
    <message>
        <source>see Calendar Account</source>
        <translation>veja Conta do calendário</translation>
    </message>
    <message>
        <source>Calendar sync: %1, %2</source>
        <translation>Sincronização do calendário: %1, %2</translation>
    </message>
    <message>
        <source>Calendar sync: the calendar &quot;%1&quot; is read-only; reminders closed here stay open on your other devices</source>
        <translation>Sincronização do calendário: o calendário «%1» é só de leitura; os lembretes fechados aqui ficam abertos nos seus outros dispositivos</translation>
    </message>
    <message>
        <source>%1 at &quot;%2&quot;</source>
        <translation>%1 em «%2»</translation>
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
        <translation>passados</translation>
    </message>
    <message>
        <source>already there</source>
        <translation>já existentes</translation>
    </message>
    <message>
        <source>cancelled or done</source>
        <translation>cancelados ou concluídos</translation>
    </message>
    <message>
        <source>no date</source>
        <translation>sem data</translation>
    </message>
    <message>
        <source>invalid</source>
        <translation>inválidos</translation>
    </message>
    <message>
        <source>Imported 1 reminder</source>
        <translation>Importado 1 lembrete</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n reminders</source>
        <translation>
            <numerusform>Importado %n lembrete</numerusform>
            <numerusform>Importados %n lembretes</numerusform>
        </translation>
    </message>
    <message>
        <source>, skipped %1</source>
        <translation>, ignorados: %1</translation>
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
        <translation>1 evento ainda está para vir mas a sua hora de aviso já passou: avisa no minuto seguinte.</translation>
    </message>
    <message numerus="yes">
        <source>%n events are still to come but their alarm times have passed: they remind at the next minute.</source>
        <translation>
            <numerusform>%n evento ainda está para vir mas a sua hora de aviso já passou: avisa no minuto seguinte.</numerusform>
            <numerusform>%n eventos ainda estão para vir mas as suas horas de aviso já passaram: avisam no minuto seguinte.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before had changed: its earlier reminder was replaced.</source>
        <translation>1 evento importado antes tinha mudado: o seu lembrete anterior foi substituído.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before had changed: their earlier reminders were replaced.</source>
        <translation>
            <numerusform>%n evento importado antes tinha mudado: o seu lembrete anterior foi substituído.</numerusform>
            <numerusform>%n eventos importados antes tinham mudado: os seus lembretes anteriores foram substituídos.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event imported before is cancelled or done now: its reminder was removed.</source>
        <translation>1 evento importado antes está agora cancelado ou concluído: o seu lembrete foi removido.</translation>
    </message>
    <message numerus="yes">
        <source>%n events imported before are cancelled or done now: their reminders were removed.</source>
        <translation>
            <numerusform>%n evento importado antes está agora cancelado ou concluído: o seu lembrete foi removido.</numerusform>
            <numerusform>%n eventos importados antes estão agora cancelados ou concluídos: os seus lembretes foram removidos.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 repeating reminder lost the end of its series (UNTIL or COUNT): it repeats until deleted.</source>
        <translation>1 lembrete periódico perdeu o fim da sua série (UNTIL ou COUNT): repete-se até ser apagado.</translation>
    </message>
    <message numerus="yes">
        <source>%n repeating reminders lost the end of their series (UNTIL or COUNT): they repeat until deleted.</source>
        <translation>
            <numerusform>%n lembrete periódico perdeu o fim da sua série (UNTIL ou COUNT): repete-se até ser apagado.</numerusform>
            <numerusform>%n lembretes periódicos perderam o fim da sua série (UNTIL ou COUNT): repetem-se até serem apagados.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 event repeats in a way Tidewell can&apos;t keep: only its next occurrence was imported.</source>
        <translation>1 evento repete-se de uma forma que o Tidewell não consegue guardar: só a sua próxima ocorrência foi importada.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat in a way Tidewell can&apos;t keep: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento repete-se de uma forma que o Tidewell não consegue guardar: só a sua próxima ocorrência foi importada.</numerusform>
            <numerusform>%n eventos repetem-se de uma forma que o Tidewell não consegue guardar: só as suas próximas ocorrências foram importadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>They are in %1.</source>
        <translation>Estão em %1.</translation>
    </message>
    <message>
        <source>1 event repeats more often than daily: only its next occurrence was imported.</source>
        <translation>1 evento repete-se mais do que diariamente: só a sua próxima ocorrência foi importada.</translation>
    </message>
    <message numerus="yes">
        <source>%n events repeat more often than daily: only their next occurrences were imported.</source>
        <translation>
            <numerusform>%n evento repete-se mais do que diariamente: só a sua próxima ocorrência foi importada.</numerusform>
            <numerusform>%n eventos repetem-se mais do que diariamente: só as suas próximas ocorrências foram importadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>O ficheiro está vazio.</translation>
    </message>
    <message>
        <source>The file is larger than %1 MB; Tidewell imports at most %2 events at a time.</source>
        <translation>O ficheiro tem mais de %1 MB; o Tidewell importa no máximo %2 eventos de cada vez.</translation>
    </message>
    <message>
        <source>The file is not valid UTF-8 text, which an iCalendar file must be.</source>
        <translation>O ficheiro não é texto UTF-8 válido, como um ficheiro iCalendar tem de ser.</translation>
    </message>
    <message>
        <source>The file holds binary data, not iCalendar text.</source>
        <translation>O ficheiro contém dados binários, não texto iCalendar.</translation>
    </message>
    <message>
        <source>The file is not an iCalendar file: it does not begin with BEGIN:VCALENDAR.</source>
        <translation>O ficheiro não é um ficheiro iCalendar: não começa por BEGIN:VCALENDAR.</translation>
    </message>
    <message>
        <source>The file holds %1 events; Tidewell imports at most %2 at a time.</source>
        <translation>O ficheiro contém %1 eventos; o Tidewell importa no máximo %2 de cada vez.</translation>
    </message>
    <message>
        <source>The file is not a complete iCalendar file: it may have been cut short.</source>
        <translation>O ficheiro não é um ficheiro iCalendar completo: pode ter sido cortado.</translation>
    </message>
    <message>
        <source>The file nests components more than %1 deep, which no calendar does.</source>
        <translation>O ficheiro aninha componentes a mais de %1 níveis, o que nenhum calendário faz.</translation>
    </message>
    <message>
        <source>An event or other part of the file has more than %1 properties; Tidewell reads at most %1.</source>
        <translation>Um evento ou outra parte do ficheiro tem mais de %1 propriedades; o Tidewell lê no máximo %1.</translation>
    </message>
    <message>
        <source>(without a name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock more than %2 times a year; Tidewell cannot use such a zone.</source>
        <translation>O fuso horário «%1» do ficheiro muda a hora mais de %2 vezes por ano; o Tidewell não consegue usar um fuso assim.</translation>
    </message>
    <message>
        <source>at no set frequency</source>
        <translation>sem frequência definida</translation>
    </message>
    <message>
        <source>The file&apos;s time zone &quot;%1&quot; changes its clock by a rule that repeats %2, not yearly; Tidewell cannot use such a zone.</source>
        <translation>O fuso horário «%1» do ficheiro muda a hora por uma regra que se repete %2, não anualmente; o Tidewell não consegue usar um fuso assim.</translation>
    </message>
    <message>
        <source>The file&apos;s time zones change their clocks more than %1 times in all; Tidewell cannot use so many.</source>
        <translation>Os fusos horários do ficheiro mudam a hora mais de %1 vezes no total; o Tidewell não consegue usar tantas.</translation>
    </message>
    <message>
        <source>There are %1 reminders; Tidewell writes at most %2 to one file, as many as an import reads.</source>
        <translation>Há %1 lembretes; o Tidewell escreve no máximo %2 num ficheiro, tantos quantos uma importação lê.</translation>
    </message>
    <message>
        <source>The reminders would make a file larger than %1 MB, more than an import reads.</source>
        <translation>Os lembretes dariam um ficheiro com mais de %1 MB, mais do que uma importação lê.</translation>
    </message>
    <message>
        <source>%1 is of another version</source>
        <translation>%1 é de outra versão</translation>
    </message>
    <message>
        <source>its iCalendar module could not be loaded (%1)</source>
        <translation>não foi possível carregar o seu módulo iCalendar (%1)</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>a saída padrão</translation>
    </message>
    <message>
        <source>Exported 1 reminder to %1.</source>
        <translation>Exportado 1 lembrete para %1.</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n reminders to %1.</source>
        <translation>
            <numerusform>Exportado %n lembrete para %1.</numerusform>
            <numerusform>Exportados %n lembretes para %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Left out 1 item whose day or time is not valid.</source>
        <translation>Omitido 1 item cujo dia ou hora não é válido.</translation>
    </message>
    <message numerus="yes">
        <source>Left out %n items whose day or time is not valid.</source>
        <translation>
            <numerusform>Omitido %n item cujo dia ou hora não é válido.</numerusform>
            <numerusform>Omitidos %n itens cujo dia ou hora não é válido.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not read %2: %3.</source>
        <translation>O %1 não conseguiu ler %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not write %2: %3.</source>
        <translation>O %1 não conseguiu escrever em %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not import %2: %3.</source>
        <translation>O %1 não conseguiu importar %2: %3.</translation>
    </message>
    <message>
        <source>%1 could not export to %2: %3.</source>
        <translation>O %1 não conseguiu exportar para %2: %3.</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>Nada foi importado.</translation>
    </message>
    <message>
        <source>Nothing was exported.</source>
        <translation>Nada foi exportado.</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>esse ficheiro não existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>não é um ficheiro</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>não é um ficheiro normal</translation>
    </message>
    <message>
        <source>%1 Nothing was imported from %2.</source>
        <translation>%1 Nada foi importado de %2.</translation>
    </message>
    <message>
        <source>%1 Nothing was exported to %2.</source>
        <translation>%1 Nada foi exportado para %2.</translation>
    </message>
    <message>
        <source>The import of %1 was cancelled.</source>
        <translation>A importação de %1 foi cancelada.</translation>
    </message>
    <message>
        <source>%1 is damaged. It only records where imported and synced reminders came from: move it aside (a new one is made) and import again. %2</source>
        <translation>%1 está danificado. Só regista de onde vieram os lembretes importados e sincronizados: mova-o para outro lado (é criado um novo) e importe de novo. %2</translation>
    </message>
</context>
</TS>
