-- Session-private tables. PostgreSQL has no global temporary tables, so each private table is a
-- base table keyed by the database session, read and written only through a view that shows
-- the current session's rows. Logins are granted the views, never the base tables.

-- The identifier of the current database session: its server process and the moment it
-- started, which together never repeat. Kept in a session setting after the first use.
create function varno.id_sessao() returns text
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
declare
  v text := nullif(current_setting('varno.id_sessao', true), '');
begin
  if v is null then
    select a.pid || '-' || extract(epoch from a.backend_start)
      into v
      from pg_catalog.pg_stat_activity a
     where a.pid = pg_catalog.pg_backend_pid();
    perform set_config('varno.id_sessao', v, false);
  end if;
  return v;
end $$;
grant execute on function varno.id_sessao() to varno_user;

-- Connection parameters written by the host and consumed by the module.
create table varno.varno_session_dados (
  id_sessao text not null default varno.id_sessao(),
  name      varchar(200) not null,
  c_value   varchar(4000),
  n_value   numeric,
  d_value   timestamp(0)
);
create index varno_session_dados_sessao on varno.varno_session_dados (id_sessao, name);
revoke all on varno.varno_session_dados from varno_user;

create view varno.varno_session as
  select name, c_value, n_value, d_value
    from varno.varno_session_dados
   where id_sessao = varno.id_sessao();

-- Lists of values passed to a later statement through a join.
create table varno.clausula_in_dados (
  id_sessao text not null default varno.id_sessao(),
  chave     integer not null,
  numero    numeric,
  data      timestamp(0),
  caracter  varchar(4000)
);
create index clausula_in_dados_sessao on varno.clausula_in_dados (id_sessao, chave);
revoke all on varno.clausula_in_dados from varno_user;

create view varno.clausula_in as
  select chave, numero, data, caracter
    from varno.clausula_in_dados
   where id_sessao = varno.id_sessao();

-- Rows of sessions that have ended (a host that stopped before the module read its
-- parameters, a station that closed with a list filled) are purged when a login enables the
-- module's role.
create function varno.limpa_sessoes_encerradas() returns void
language sql volatile security definer set search_path = pg_catalog, varno as $$
  delete from varno.varno_session_dados d
   where not exists (select 1 from pg_stat_activity a
                      where a.pid || '-' || extract(epoch from a.backend_start) = d.id_sessao);
  delete from varno.clausula_in_dados d
   where not exists (select 1 from pg_stat_activity a
                      where a.pid || '-' || extract(epoch from a.backend_start) = d.id_sessao);
$$;
