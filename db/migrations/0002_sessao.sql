-- Session-private tables. PostgreSQL has no global temporary tables, so each private table is a
-- base table keyed by the database session, read and written only through a view that shows
-- the current session's rows. Logins are granted the views, never the base tables.

-- An identifier of the current database session, drawn on first use and kept for its lifetime.
create function varno.id_sessao() returns uuid
language plpgsql volatile as $$
declare
  v text := nullif(current_setting('varno.id_sessao', true), '');
begin
  if v is null then
    v := gen_random_uuid()::text;
    perform set_config('varno.id_sessao', v, false);
  end if;
  return v::uuid;
end $$;
grant execute on function varno.id_sessao() to varno_user;

-- Connection parameters written by the host and consumed by the module.
create table varno.varno_session_dados (
  id_sessao uuid not null default varno.id_sessao(),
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
  id_sessao uuid not null default varno.id_sessao(),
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
