-- Creates or updates a login role of the plant. psql variable nome; the password comes from the
-- environment variable DESOSSA_SENHA_LOGIN (never from a command line).
\getenv senha DESOSSA_SENHA_LOGIN
select format(case when exists (select 1 from pg_roles where rolname = lower(:'nome'))
                   then 'alter role %I login noinherit password %L'
                   else 'create role %I login noinherit password %L' end,
              lower(:'nome'), :'senha') \gexec
select format('alter role %I set datestyle = %L', lower(:'nome'), 'ISO, DMY') \gexec
