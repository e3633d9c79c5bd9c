-- Creates or updates a login role of the plant (psql variables: nome, senha).
select format(case when exists (select 1 from pg_roles where rolname = lower(:'nome'))
                   then 'alter role %I login noinherit password %L'
                   else 'create role %I login noinherit password %L' end,
              lower(:'nome'), :'senha') \gexec
select format('grant varno_user to %I', lower(:'nome')) \gexec
select format('alter role %I set datestyle = %L', lower(:'nome'), 'ISO, DMY') \gexec
