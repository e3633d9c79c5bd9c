-- Session state and the general server routines that every screen relies on.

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

create function varno.habilita_papel(p_papel text, p_senha text) returns void
language plpgsql volatile security definer set search_path = pg_catalog, varno as $$
begin
  perform varno.limpa_sessoes_encerradas();
  delete from varno_fis.inconsistencia_contabilizacao_dados d
   where not exists (select 1 from pg_stat_activity a
                      where a.pid || '-' || extract(epoch from a.backend_start) = d.id_sessao);
  if not exists (select 1 from varno.senha_papel s
                  where s.papel = lower(p_papel)
                    and s.hash = encode(sha256(convert_to(s.sal || coalesce(p_senha, ''), 'UTF8')), 'hex')) then
    raise exception 'Senha do papel % inválida', upper(p_papel) using errcode = '28P01';
  end if;
end $$;
grant execute on function varno.habilita_papel(text, text) to public;

-- Label layouts: the use of a layout is recorded when a label is printed with it.
create table varno_ven.layout_exp (
  id_layout_exp      integer primary key,
  descricao          varchar(100) not null,
  data_utilizacao    timestamp(0)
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
   where id_sessao = varno.id_sessao();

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
