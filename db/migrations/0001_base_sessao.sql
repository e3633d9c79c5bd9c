-- The plant database's schema baseline, part 1: schemas and default grants, session-private
-- tables, companies and configuration, the session's routines and the enabling of the module's
-- role. Later changes are numbered migrations from 2300 on.

-- Schemas of the plant database.
create schema varno;
create schema varno_pcp;
create schema varno_pec;
create schema varno_ven;
create schema varno_fis;
create schema varno_mat;
create schema varno_rh;

grant usage on schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  to varno_user;

-- Every login may enable its role and read the user list.
grant usage on schema varno to public;

-- Tables, sequences and routines of these schemas get the module's grants by default.
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant select, insert, update, delete on tables to varno_user;
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant usage, select on sequences to varno_user;
alter default privileges in schema varno, varno_pcp, varno_pec, varno_ven, varno_fis, varno_mat, varno_rh
  grant execute on functions to varno_user;
alter default privileges revoke execute on functions from public;

-- The identifier of the current database session: its server process and the moment it
-- started, which together never repeat, read from the server's own record of the session (never
-- from a setting, which any client may change). The owner reads the record (the module's role
-- may not see when a session of a login started).
create function varno.id_sessao() returns text
language sql stable security definer set search_path = pg_catalog as $$
  select a.pid || '-' || extract(epoch from a.backend_start)
    from pg_catalog.pg_stat_get_activity(pg_catalog.pg_backend_pid()) a
$$;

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
   where id_sessao = (select varno.id_sessao());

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
   where id_sessao = (select varno.id_sessao());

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

-- Companies, the user's company permissions and the one-row configuration table.
create table varno_fis.empresa (
  codigo_empresa integer primary key,
  razao_social   varchar(120) not null,
  nome_fantasia  varchar(60),
  cnpj           varchar(18),
  logotipo       bytea,
  -- Companies: the federal inspection number printed on labels.
  sif            varchar(10)
);

-- Companies a login may see. A login without rows here sees every company.
create table varno.usuario_empresa (
  usuario        varchar(63) not null,
  codigo_empresa integer not null references varno_fis.empresa,
  primary key (usuario, codigo_empresa)
);

create table varno.config_varno (
  id_config               integer primary key default 1 check (id_config = 1),
  utiliza_rendimento      varchar(1),
  imprimir_etq_quarteio   integer,
  gerar_estoque_abate     varchar(1),
  -- Configuration: the plant's stock-control version (1 or 2).
  versao_controle_estoque integer default 1,
  -- Configuration: the scale file of plants that read the weight from a file.
  arquivo_balanca_desossa varchar(260)
);

-- Current company of the database session.
create function varno.pkg_varno__set_empresa(p_empresa numeric) returns void
language sql volatile as $$
  select set_config('varno.empresa', coalesce(p_empresa::bigint::text, ''), false);
$$;

create function varno.pkg_varno__get_empresa() returns integer
language sql stable as $$
  select nullif(current_setting('varno.empresa', true), '')::integer;
$$;

-- Access flags of the program the host opened: 1 = not allowed. The host sets them for the
-- session; an unset flag reads as null (callers take null as 0).
create function varno.pkg_varno__set_permissoes(p_no_insert integer, p_no_update integer,
                                                p_no_delete integer) returns void
language sql volatile as $$
  select set_config('varno.no_insert', coalesce(p_no_insert::text, ''), false),
         set_config('varno.no_update', coalesce(p_no_update::text, ''), false),
         set_config('varno.no_delete', coalesce(p_no_delete::text, ''), false);
$$;

create function varno.pkg_varno__get_no_insert() returns integer
language sql stable as $$ select nullif(current_setting('varno.no_insert', true), '')::integer $$;

create function varno.pkg_varno__get_no_update() returns integer
language sql stable as $$ select nullif(current_setting('varno.no_update', true), '')::integer $$;

create function varno.pkg_varno__get_no_delete() returns integer
language sql stable as $$ select nullif(current_setting('varno.no_delete', true), '')::integer $$;

-- Session formats: dates are day/month/year, decimals use the point.
create function varno.set_nls_parameters() returns void
language sql volatile as $$
  select set_config('datestyle', 'ISO, DMY', false),
         set_config('lc_numeric', 'C', false),
         set_config('intervalstyle', 'postgres', false);
$$;

-- 1 when the session's login may see the company.
create function varno.permissao_empresa(p_empresa numeric) returns integer
language sql stable security definer set search_path = pg_catalog, varno as $$
  select case
           when not exists (select 1 from varno.usuario_empresa where usuario = session_user) then 1
           when exists (select 1 from varno.usuario_empresa
                         where usuario = session_user and codigo_empresa = p_empresa) then 1
           else 0
         end;
$$;

-- Difference in hours between two moments (second minus first).
create function varno.diferenca_data_hora(p_inicio timestamp, p_fim timestamp) returns numeric
language sql immutable as $$
  select round(extract(epoch from (p_fim - p_inicio)) / 3600.0, 6);
$$;

create function varno.horas(p_inicio timestamp, p_fim timestamp) returns numeric
language sql immutable as $$
  select varno.diferenca_data_hora(p_inicio, p_fim);
$$;

-- The plant's wording of raw error messages: the first pattern found in the raw text decides.
create table varno.mensagem_erro (
  id_mensagem_erro serial primary key,
  padrao           varchar(200) not null unique,
  mensagem         varchar(2000) not null
);

create function varno.pkg_erro__mensagem_erro(p_mensagem text) returns text
language sql stable as $$
  select coalesce(
    (select m.mensagem from varno.mensagem_erro m
      where strpos(upper(coalesce(p_mensagem, '')), upper(m.padrao)) > 0
      order by length(m.padrao) desc, m.id_mensagem_erro
      limit 1),
    p_mensagem);
$$;

-- Users of the database, as the catalogue view of the design names it.
create view public.all_users as
  select rolname::varchar(63) as username, oid::bigint as user_id, null::timestamp(0) as created
    from pg_catalog.pg_roles
   where rolcanlogin;

grant select on public.all_users to public;

-- Enabling the module's role. The role password is kept as a salted hash; a login proves it
-- before it sets the role varno_user for its session.
create table varno.senha_papel (
  papel varchar(63) primary key,
  sal   text not null,
  hash  text not null
);
revoke all on varno.senha_papel from varno_user;

create function varno.define_senha_papel(p_papel text, p_senha text) returns void
language plpgsql volatile as $$
declare
  v_sal text := encode(sha256(gen_random_uuid()::text::bytea), 'hex');
begin
  insert into varno.senha_papel (papel, sal, hash)
  values (lower(p_papel), v_sal, encode(sha256(convert_to(v_sal || p_senha, 'UTF8')), 'hex'))
  on conflict (papel) do update set sal = excluded.sal, hash = excluded.hash;
end $$;

revoke execute on function varno.define_senha_papel(text, text) from varno_user;

-- Logins are not members of the module's role. Enabling it grants the membership to the
-- session's login inside the caller's transaction; the caller sets the role in the same
-- transaction, and when the transaction ends the membership is revoked (a deferred trigger on
-- the record below). No other session ever sees the membership, and the session keeps the
-- role it set. A caller that commits before setting the role has simply lost it.
create table varno.habilitacao_papel (
  login name not null,
  papel name not null
);
revoke all on varno.habilitacao_papel from public;

create function varno.encerra_habilitacao_papel() returns trigger
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
begin
  execute format('revoke %I from %I', new.papel, new.login);
  delete from varno.habilitacao_papel h where h.login = new.login and h.papel = new.papel;
  return null;
end $$;

revoke execute on function varno.encerra_habilitacao_papel() from public;

create constraint trigger habilitacao_papel_encerra
  after insert on varno.habilitacao_papel
  deferrable initially deferred
  for each row execute function varno.encerra_habilitacao_papel();

create function varno.habilita_papel(p_papel text, p_senha text) returns void
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
declare
  v_papel name := lower(p_papel);
begin
  if not exists (select 1 from varno.senha_papel s
                  where s.papel = v_papel
                    and s.hash = encode(sha256(convert_to(s.sal || coalesce(p_senha, ''), 'UTF8')), 'hex')) then
    raise exception 'Senha do papel % inválida', upper(p_papel) using errcode = '28P01';
  end if;
  perform varno.limpa_sessoes_encerradas();
  delete from varno_fis.inconsistencia_contabilizacao_dados d
   where not exists (select 1 from pg_stat_activity a
                      where a.pid || '-' || extract(epoch from a.backend_start) = d.id_sessao);
  -- Two sessions of one login enable the role one after the other.
  perform pg_advisory_xact_lock(hashtext('varno.habilita_papel'), hashtext(session_user));
  if pg_has_role(session_user, v_papel, 'MEMBER') then
    return;
  end if;
  execute format('grant %I to %I', v_papel, session_user);
  insert into varno.habilitacao_papel (login, papel) values (session_user, v_papel);
end $$;

grant execute on function varno.habilita_papel(text, text) to public;

-- Label layouts: the use of a layout is recorded when a label is printed with it.
create table varno_ven.layout_exp (
  id_layout_exp          integer primary key,
  descricao              varchar(100) not null,
  data_utilizacao        timestamp(0),
  -- Label layouts may be switched off.
  ativo                  numeric(1) default 1,
  -- Label layouts: the data query of a layout and either its records and fields (a record
  -- layout, composed into one select statement) or its printer-language templates per printer
  -- resolution (a template layout, NOVO_LAYOUT = 1), and the label printer's resolution of each
  -- station. Column names follow the plant's layout editor.
  sql                    text,
  novo_layout            numeric(1),
  layout_etiqueta        text,
  layout_etiqueta_300dpi text,
  layout_etiqueta_600dpi text,
  prefixo                varchar(20),
  extensao               varchar(10),
  tipo                   varchar(1),
  id_idioma              integer
);

create function varno_ven.pkg_layout_exp__setar_data_utilizacao(p_id_layout_exp numeric) returns void
language sql volatile as $$
  update varno_ven.layout_exp set data_utilizacao = localtimestamp(0)
   where id_layout_exp = p_id_layout_exp;
$$;

-- Accounting inconsistencies found by the accounting integration, and the session's report of
-- them (filled by grava_inconsistencia, emptied by zera_inconsistencia).
create table varno_fis.inconsistencia_contabil (
  id_inconsistencia serial primary key,
  codigo_empresa    integer not null,
  data              timestamp(0) not null,
  chave             varchar(100),
  especie           varchar(20),
  documento         varchar(60),
  descricao_erro    text,
  resolvida         integer not null default 0
);

create table varno_fis.inconsistencia_contabilizacao_dados (
  id_sessao      text not null default varno.id_sessao(),
  codigo_empresa integer,
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(20),
  documento      varchar(60),
  descricao_erro text
);
revoke all on varno_fis.inconsistencia_contabilizacao_dados from varno_user;

create view varno_fis.inconsistencia_contabilizacao as
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from varno_fis.inconsistencia_contabilizacao_dados
   where id_sessao = (select varno.id_sessao());

create function varno_fis.pkg_inconsistencia_contabil__grava_inconsistencia() returns void
language sql volatile as $$
  insert into varno_fis.inconsistencia_contabilizacao
         (codigo_empresa, data, chave, especie, documento, descricao_erro)
  select codigo_empresa, data, chave, especie, documento, descricao_erro
    from varno_fis.inconsistencia_contabil
   where resolvida = 0
     and codigo_empresa = coalesce(varno.pkg_varno__get_empresa(), codigo_empresa);
$$;

create function varno_fis.pkg_inconsistencia_contabil__zera_inconsistencia() returns void
language sql volatile as $$
  delete from varno_fis.inconsistencia_contabilizacao;
$$;

-- Clean-up after the accounting-inconsistency report: the accounting package's own reset and
-- then every row of the session's report table, so that nothing is left for the next error.
create function varno_fis.limpa_inconsistencia_contabilizacao() returns void
language plpgsql volatile as $$
begin
  perform varno_fis.pkg_inconsistencia_contabil__zera_inconsistencia();
  delete from varno_fis.inconsistencia_contabilizacao;
end $$;
