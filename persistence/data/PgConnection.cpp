/*
 * Runs SQL on one libpq connection and turns its text results into typed QVariants. Exec and
 * ExecPrepared first let openBatch begin a pending transaction, then pack the values with TParams
 * and pass the raw result to run, which takes ownership and turns failures into EDBError.
 * BeginBatch, EndBatch and RollbackBatch keep a stack of marks, and the transaction itself starts
 * with the first statement inside a bracket and ends with the outermost one. ToServer and
 * TPgResult::Value are the two directions of the same conversion and must agree on the date-time
 * form that Open sets.
 */
#include "persistence/data/PgConnection.h"

#include "platform/rtl/DateUtils.h"

#include <libpq-fe.h>

#include <algorithm>
#include <charconv>
#include <iterator>

namespace kv {

KV_IMPLEMENT_CLASS(TPgConnection, TDBConnection, nullptr)

namespace {

constexpr Oid kByteaOid = 17;

QString serverMessage(const pg_conn *conn)
{
    return QString::fromUtf8(PQerrorMessage(conn)).trimmed();
}

// Digits [First, First + Count) of Text as a number; false unless all are digits.
bool digitsAt(QByteArrayView Text, qsizetype First, qsizetype Count, int &Value)
{
    // Does no bounds check, so the caller must know that First + Count lies within Text. On false,
    // Value holds just the digits read so far.
    Value = 0;
    for (qsizetype i = First; i < First + Count; ++i) {
        const char c = Text[i];
        if (c < '0' || c > '9')
            return false;
        Value = Value * 10 + (c - '0');
    }
    return true;
}

// The server's timestamp text "yyyy-MM-dd HH:mm:ss[.f…]" as TDateTime days, read without a parser
// or the time-zone look-ups of a QDateTime (lists read thousands); false for any other form, which
// the general reading then takes.
bool plainTimestamp(QByteArrayView Text, double &Days)
{
    // The length test comes first because the position tests and digitsAt index without checks.
    if (Text.size() < 19 || Text[4] != '-' || Text[7] != '-' || Text[10] != ' ' || Text[13] != ':' || Text[16] != ':')
        return false;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
    if (!digitsAt(Text, 0, 4, year) || !digitsAt(Text, 5, 2, month) || !digitsAt(Text, 8, 2, day) ||
        !digitsAt(Text, 11, 2, hour) || !digitsAt(Text, 14, 2, minute) || !digitsAt(Text, 17, 2, second))
        return false;
    if (Text.size() > 19) {
        // Milliseconds are the first three digits of the fraction, the server drops trailing zeros.
        const qsizetype digits = Text.size() - 20;
        int fraction = 0;
        // At most nine digits keeps fraction within an int (999999999 fits). The number itself is
        // not used; the call just proves that all the digits are digits.
        if (Text[19] != '.' || digits < 1 || digits > 9 || !digitsAt(Text, 20, digits, fraction))
            return false;
        // Further digits are cut, not rounded: ".123456" gives 123. A short fraction is scaled up:
        // ".5" reads as 5, then becomes 50 and 500.
        digitsAt(Text, 20, std::min<qsizetype>(digits, 3), ms);
        for (qsizetype i = digits; i < 3; ++i)
            ms *= 10;
    }
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, ms);
    if (!date.isValid() || !time.isValid())
        return false;
    const double whole = QDateToDateTime(date), part = QTimeToDateTime(time);
    // In TDateTime the time part counts away from zero also for negative days. Six o'clock on day
    // -1 is -1 - 0.25 = -1.25; adding would give -0.75, which means another day.
    Days = whole < 0 ? whole - part : whole + part;
    return true;
}

// The whole text as a number of type T; false when any of it is left over.
template <typename T> bool wholeNumber(QByteArrayView Text, T &Value)
{
    const char *end = Text.data() + Text.size();
    // from_chars takes no leading blank or plus sign and reports overflow as an error, leaving
    // Value unchanged; such texts go to the caller's slower reading.
    const auto [stop, error] = std::from_chars(Text.data(), end, Value);
    return error == std::errc() && stop == end;
}

} // namespace

TPgResult::~TPgResult()
{
    if (m_result)
        PQclear(m_result);
}

TPgResult &TPgResult::operator=(TPgResult &&other) noexcept
{
    // Without this test a self-move would free the result and then keep the dangling pointer.
    if (this != &other) {
        if (m_result)
            PQclear(m_result);
        m_result = std::exchange(other.m_result, nullptr);
    }
    return *this;
}

// An object without a result, such as one moved from, counts as having no rows and no columns, so
// ColumnOf returns -1 for it.
int TPgResult::Rows() const { return m_result ? PQntuples(m_result) : 0; }
int TPgResult::Columns() const { return m_result ? PQnfields(m_result) : 0; }
QString TPgResult::ColumnName(int column) const { return QString::fromUtf8(PQfname(m_result, column)); }

int TPgResult::ColumnOf(const QString &name) const
{
    // With duplicate column names the first one wins.
    for (int c = 0; c < Columns(); ++c)
        if (ColumnName(c).compare(name, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

bool TPgResult::IsNull(int row, int column) const { return PQgetisnull(m_result, row, column) != 0; }

QString TPgResult::Text(int row, int column) const
{
    return QString::fromUtf8(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
}

QVariant TPgResult::Value(int row, int column, TFieldType fieldType) const
{
    // Tested first because libpq gives an empty string for NULL, which would otherwise read as 0,
    // false or an empty text.
    if (IsNull(row, column))
        return {};
    // Decided by the type the server reports, whatever fieldType says. Results are requested in
    // text format, so the bytes arrive escaped and need decoding.
    if (PQftype(m_result, column) == kByteaOid) {
        size_t length = 0;
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(PQgetvalue(m_result, row, column)), &length);
        if (!bytes)
            throw EDBError(QStringLiteral("A binary value could not be read"));
        // QByteArray copies the bytes, so libpq's buffer can be freed before returning.
        QByteArray data(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return data;
    }
    // Numbers and flags are read from the server's bytes without a text in between (lists read many).
    const QByteArrayView bytes(PQgetvalue(m_result, row, column), PQgetlength(m_result, row, column));
    switch (FieldTypeInfo(fieldType).Kind) {
    case TAttributeKind::Integer: {
        qlonglong number = 0;
        // The fallback yields 0, not null, for a text it cannot read as an integer either.
        return QVariant(wholeNumber(bytes, number) ? number : bytes.toLongLong());
    }
    case TAttributeKind::Boolean: return QVariant(bytes == "t" || bytes == "true");
    case TAttributeKind::Float: {
        // "NaN" and "Infinity" keep the general reading.
        double number = 0;
        // Looking at the last character is enough to tell numbers from the special words:
        // "1.5e+20" ends in a digit, "NaN" and "Infinity" do not.
        const bool digits = !bytes.isEmpty() && bytes.back() >= '0' && bytes.back() <= '9';
        return QVariant(digits && wholeNumber(bytes, number) ? number : bytes.toDouble());
    }
    case TAttributeKind::DateTime: {
        double days = 0;
        if (plainTimestamp(bytes, days))
            return QVariant(days);
        break;
    }
    default: break;
    }
    const QString text = QString::fromUtf8(bytes);
    switch (FieldTypeInfo(fieldType).Kind) {
    case TAttributeKind::DateTime: {
        // The server drops trailing zeros of the fraction ("12:00:00.12").
        const qsizetype dot = text.indexOf(QLatin1Char('.'));
        // Reached just by texts that plainTimestamp refused. The fraction is cut off before
        // parsing and added back as milliseconds, padded or cut to three digits.
        QDateTime when = QDateTime::fromString(dot < 0 ? text : text.left(dot), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (dot >= 0)
            when = when.addMSecs(text.mid(dot + 1).leftJustified(3, QLatin1Char('0')).left(3).toInt());
        return QVariant(double(QDateTimeToDateTime(when)));
    }
    default: break;
    }
    return text;
}

TPgConnection::TPgConnection(QString name) : m_name(std::move(name)) {}

TPgConnection::~TPgConnection() { Close(); }

void TPgConnection::Open(const TPgLogin &login, const QString &database)
{
    // Reopening drops the old connection along with its prepared names, which would mean nothing
    // to a new session.
    Close();
    // These arrays must live until PQconnectdbParams returns, since the value list holds bare
    // pointers into them.
    const QByteArray host = login.Host.toUtf8(), port = login.Port.toUtf8(), user = login.User.toUtf8(),
                     password = login.Password.toUtf8(), dbname = database.toUtf8();
    std::vector<const char *> keys, values;
    const auto add = [&](const char *key, const QByteArray &value) {
        // An empty value is left out, so libpq applies its own default for that keyword.
        if (!value.isEmpty()) {
            keys.push_back(key);
            values.push_back(value.constData());
        }
    };
    add("host", host);
    add("port", port);
    add("user", user);
    add("password", password);
    add("dbname", dbname);
    keys.push_back("application_name");
    values.push_back("Kalvora");
    keys.push_back("client_encoding");
    values.push_back("UTF8");
    // libpq finds the end of both arrays by the null keyword.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 0 stops libpq from expanding dbname as a connection string; a database name is
    // taken literally.
    pg_conn *conn = PQconnectdbParams(keys.data(), values.data(), 0);
    if (!conn || PQstatus(conn) != CONNECTION_OK) {
        // A failed attempt still returns an object holding the message, so the text is copied
        // before PQfinish frees it.
        const QString message = conn ? serverMessage(conn) : QStringLiteral("out of memory");
        if (conn)
            PQfinish(conn);
        throw EDBError(message);
    }
    m_conn = conn;
    m_database = database;
    // Date-times travel as text in the one form both directions use.
    run(PQexec(m_conn, "SET DateStyle = 'ISO, YMD'"), QStringLiteral("SET DateStyle"));
}

void TPgConnection::Close()
{
    // The marks in m_batchMarks stay, so brackets still open keep their matching end calls.
    if (m_conn)
        PQfinish(m_conn);
    m_conn = nullptr;
    m_database.clear();
    m_prepared.clear();
    m_batchOpen = false; // closing ends an open transaction unwritten
}

// Sends no BEGIN. Directly inside an outer bracket with no statement run yet, an undoable bracket
// gets mark 1; after one Exec the transaction is open, so it sets a savepoint and gets mark 2. The
// mark is pushed last, so a failing SAVEPOINT leaves the stack as it was.
void TPgConnection::BeginBatch(bool undoable)
{
    int mark = undoable ? 1 : 0;
    if (undoable && m_conn && m_batchOpen && PQtransactionStatus(m_conn) == PQTRANS_INTRANS) {
        run(PQexec(m_conn, "SAVEPOINT kv_undo"), QStringLiteral("SAVEPOINT kv_undo"));
        mark = 2;
    }
    m_batchMarks.push_back(mark);
}

void TPgConnection::openBatch()
{
    // Outside any bracket nothing is begun, and the server commits each statement by itself.
    if (m_batchMarks.empty() || m_batchOpen)
        return;
    run(PQexec(m_conn, "BEGIN"), QStringLiteral("BEGIN"));
    m_batchOpen = true;
}

// Unlike run, neither raises nor touches m_lastState, so the state of the statement that failed
// remains readable after an undo. PQclear accepts null.
bool TPgConnection::control(const char *sql)
{
    pg_result *result = PQexec(m_conn, sql);
    const bool ok = result && PQresultStatus(result) == PGRES_COMMAND_OK;
    PQclear(result);
    return ok;
}

void TPgConnection::EndBatch()
{
    if (m_batchMarks.empty())
        return;
    if (m_batchMarks.back() == 2 && m_conn && PQtransactionStatus(m_conn) == PQTRANS_INTRANS)
        control("RELEASE SAVEPOINT kv_undo"); // in an aborted transaction the commit below reports it
    leaveBatch();
}

void TPgConnection::RollbackBatch()
{
    if (m_batchMarks.empty())
        return;
    if (m_conn && m_batchOpen) {
        if (m_batchMarks.back() == 2) {
            // Nested brackets share one savepoint name; the server resolves it to the newest,
            // which is the innermost bracket's. Rolling back to a savepoint also makes an aborted
            // transaction usable again but keeps the savepoint, hence the release.
            control("ROLLBACK TO SAVEPOINT kv_undo");
            control("RELEASE SAVEPOINT kv_undo");
        } else {
            // Begun inside this bracket: every statement of the transaction is the bracket's.
            control("ROLLBACK");
            // Cleared so that leaveBatch sends no COMMIT; if outer brackets are still open, their
            // next statement begins a new transaction.
            m_batchOpen = false;
        }
    }
    try {
        leaveBatch();
    } catch (const EDBError &) {
        // The enclosing transaction had failed as well; its own end reports that.
    }
}

void TPgConnection::leaveBatch()
{
    // Popped before anything can raise, so the depth is right even when the commit fails. Just the
    // outermost bracket with a begun transaction goes on to the commit.
    m_batchMarks.pop_back();
    if (!m_batchMarks.empty() || !m_batchOpen)
        return;
    m_batchOpen = false;
    if (!m_conn)
        return;
    // The server answers COMMIT in an aborted transaction with a rollback and no error, so the
    // state is checked here; otherwise lost writes would look committed.
    if (PQtransactionStatus(m_conn) != PQTRANS_INTRANS) {
        control("ROLLBACK");
        throw EDBError(QStringLiteral("The writes of the transaction on %1 were rolled back by an error").arg(m_name));
    }
    run(PQexec(m_conn, "COMMIT"), QStringLiteral("COMMIT"));
}

TPgResult TPgConnection::run(pg_result *result, const QString &sql)
{
    // Takes ownership before any check, so the result is also freed when this method raises.
    TPgResult owned(result);
    // A null result means libpq could not even build one, for lack of memory or a lost connection.
    // The message then comes from the connection and m_lastState stays empty.
    const ExecStatusType status = result ? PQresultStatus(result) : PGRES_FATAL_ERROR;
    m_lastState.clear();
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
        if (result)
            m_lastState = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
        const QString message = result ? QString::fromUtf8(PQresultErrorMessage(result)).trimmed() : serverMessage(m_conn);
        throw EDBError(message + QStringLiteral("\n\r") + sql);
    }
    return owned;
}

namespace {

// A list of keys as the text of an integer array ("{1,2,3}"), for "= ANY ($n)". Only integers
// enter it, so no element needs quoting.
QByteArray integerArray(const QVariantList &values)
{
    // The values 7 and 42 give "{7,42}"; an empty list gives "{}", which matches no row under =
    // ANY.
    QByteArray text;
    text.reserve(2 + values.size() * 8); // a bulk load's lists hold a hundred thousand keys
    text += '{';
    for (const QVariant &v : values) {
        bool ok = false;
        const qlonglong n = v.toLongLong(&ok);
        if (!ok)
            throw EDBError(QStringLiteral("A key list holds a value that is no integer: ") + v.toString());
        // A length of 1 means that just the brace is there, so the first element gets no comma.
        if (text.size() > 1)
            text += ',';
        // The longest 64-bit integer takes 20 characters with its sign. to_chars writes no
        // terminator, so the length is taken from the returned pointer.
        char digits[24];
        const auto written = std::to_chars(std::begin(digits), std::end(digits), n);
        text.append(digits, qsizetype(written.ptr - digits));
    }
    return text + '}';
}

// The values of a statement in libpq's arrays: texts in UTF-8, binary values in binary format, a
// QVariantList as an integer array.
struct TParams {
    std::vector<QByteArray> data;
    std::vector<const char *> values;
    std::vector<int> lengths, formats;

    explicit TParams(const QVariantList &params)
    {
        data.reserve(size_t(params.size()));
        for (const QVariant &p : params) {
            if (p.isNull() || !p.isValid()) {
                data.emplace_back();
                // A null pointer is how libpq is told SQL NULL; an empty text has a valid pointer
                // and length 0.
                values.push_back(nullptr);
                lengths.push_back(0);
                formats.push_back(0);
                continue;
            }
            // Just a QByteArray is sent in binary format, which is why ToServer turns bytea values
            // into one.
            const bool binary = p.metaType().id() == QMetaType::QByteArray;
            if (binary)
                data.push_back(p.toByteArray());
            else if (p.metaType().id() == QMetaType::Bool)
                data.push_back(p.toBool() ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
            else if (p.metaType().id() == QMetaType::Double)
                data.push_back(QByteArray::number(p.toDouble(), 'g', 17));
            else if (p.metaType().id() == QMetaType::QVariantList)
                data.push_back(integerArray(p.toList()));
            else
                data.push_back(p.toString().toUtf8());
            values.push_back(data.back().constData());
            lengths.push_back(int(data.back().size()));
            formats.push_back(binary ? 1 : 0);
        }
    }
};

} // namespace

TPgResult TPgConnection::Exec(const QString &sql, const QVariantList &params)
{
    if (!m_conn)
        throw EDBError(QStringLiteral("The connection to the server is not open"));
    openBatch();
    const TParams p(params);
    const QByteArray text = sql.toUtf8();
    // Parameter types are left to the server to infer. The last 0 asks for results as text, the
    // form TPgResult::Value reads.
    return run(PQexecParams(m_conn, text.constData(), int(params.size()), nullptr, p.values.data(), p.lengths.data(),
                            p.formats.data(), 0),
               sql);
}

TPgResult TPgConnection::ExecPrepared(const QString &sql, const QVariantList &params)
{
    if (!m_conn)
        throw EDBError(QStringLiteral("The connection to the server is not open"));
    openBatch();
    QByteArray name;
    // The match is on the exact text, so SQL differing by one blank is prepared separately.
    for (const auto &[text, prepared] : m_prepared)
        if (text == sql)
            name = prepared;
    if (name.isEmpty()) {
        // Names count up with the list (kv_1, kv_2 and so on) and stay unique because the list is
        // otherwise just emptied as a whole.
        name = "kv_" + QByteArray::number(qulonglong(m_prepared.size()) + 1);
        run(PQprepare(m_conn, name.constData(), sql.toUtf8().constData(), 0, nullptr), sql);
        // Recorded after PQprepare succeeded, so a failed statement is prepared anew on its next
        // use.
        m_prepared.emplace_back(sql, name);
    }
    const TParams p(params);
    return run(PQexecPrepared(m_conn, name.constData(), int(params.size()), p.values.data(), p.lengths.data(),
                              p.formats.data(), 0),
               sql);
}

void TPgConnection::Unprepare()
{
    // The server's names must go before the list is emptied: numbering restarts at kv_1, and
    // preparing a name that still exists fails.
    if (m_conn && !m_prepared.empty())
        run(PQexec(m_conn, "DEALLOCATE ALL"), QStringLiteral("DEALLOCATE ALL"));
    m_prepared.clear();
}

QString TPgConnection::QuoteIdentifier(const QString &name) const
{
    if (!m_conn)
        throw EDBError(QStringLiteral("The connection to the server is not open"));
    const QByteArray text = name.toUtf8();
    // The result includes the surrounding quotes, so a"b comes back as "a""b". libpq allocates it,
    // and PQfreemem must release it after the copy.
    char *quoted = PQescapeIdentifier(m_conn, text.constData(), size_t(text.size()));
    if (!quoted)
        throw EDBError(serverMessage(m_conn));
    const QString result = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return result;
}

QString TPgConnection::QuoteLiteral(const QString &text) const
{
    if (!m_conn)
        throw EDBError(QStringLiteral("The connection to the server is not open"));
    const QByteArray bytes = text.toUtf8();
    // The result carries its own quotes: it's comes back as 'it''s'.
    char *quoted = PQescapeLiteral(m_conn, bytes.constData(), size_t(bytes.size()));
    if (!quoted)
        throw EDBError(serverMessage(m_conn));
    const QString result = QString::fromUtf8(quoted);
    PQfreemem(quoted);
    return result;
}

QVariant TPgConnection::ToServer(const QVariant &value, TFieldType fieldType)
{
    if (value.isNull() || !value.isValid())
        return {};
    // Checked ahead of the kind, so that each value for a bytea column leaves as a QByteArray; a
    // text becomes its UTF-8 bytes.
    if (QLatin1String(FieldTypeInfo(fieldType).PgColumn) == QLatin1String("bytea"))
        return value.metaType().id() == QMetaType::QByteArray ? value : QVariant(value.toString().toUtf8());
    switch (FieldTypeInfo(fieldType).Kind) {
    case TAttributeKind::Integer: return QVariant(value.toLongLong());
    case TAttributeKind::Boolean: return QVariant(value.toBool());
    case TAttributeKind::Float: return QVariant(value.toDouble());
    case TAttributeKind::DateTime: {
        const QDateTime when = DateTimeToQDateTime(value.toDouble());
        // Three fraction digits keep the milliseconds, in a form plainTimestamp also reads. A
        // number that gives no valid date-time becomes NULL.
        return when.isValid() ? QVariant(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"))) : QVariant();
    }
    case TAttributeKind::Blob:
    case TAttributeKind::String: break;
    }
    return value.toString();
}

} // namespace kv
