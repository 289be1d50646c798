#include <stdio.h>
typedef struct
{ char num[10];
  char name[12];
  double score;
} STU;

STU fun(STU std[],int n)
{ STU max;
  int i;
/**********found**********/
  max=___1___;
  for(i=1;i<n;i++)
/**********found**********/
    if(std[i].score>___2___)
      max=std[i];
/**********found**********/
  ___3___ max;
}

main()
{ STU std[5]={{"GA001","LiMing",82.5},{"GA002","WangFang",91},{"GA003","ZhaoLei",76},
              {"GA004","SunYu",88.5},{"GA005","ZhouJie",69}};
  STU m;
  m=fun(std,5);
  printf("The student with the highest score:\n");
  printf("%s  %s  %.1f\n",m.num,m.name,m.score);
}
